# bash completion for ravune-calc: its options, the alphabets after --alphabet, the operations
# after --ops, file names after -f and --file. Installed as
# /usr/share/bash-completion/completions/ravune-calc, which bash-completion loads the first time
# ravune-calc is completed; works without bash-completion's helpers too.

_ravune_calc() {
    local cur="${COMP_WORDS[COMP_CWORD]}" prev="" option="" value="" prefix=""
    ((COMP_CWORD > 0)) && prev="${COMP_WORDS[COMP_CWORD - 1]}"
    COMPREPLY=()

    # After "--" every argument is an operand.
    local i
    for ((i = 1; i < COMP_CWORD; i++)); do
        [[ "${COMP_WORDS[i]}" == "--" ]] && return 0
    done

    # The option whose value is being typed: "--alphabet le", "--alphabet=le" as one word, or
    # as bash splits it at '=' ("--alphabet" "=" "le", or "--alphabet" "=" when nothing follows).
    if [[ "$cur" == --*=* ]]; then
        option="${cur%%=*}"
        value="${cur#*=}"
        prefix="$option="
    elif [[ "$cur" == "=" && "$prev" == --* ]]; then
        option="$prev"
    elif [[ "$prev" == "=" ]] && ((COMP_CWORD > 1)); then
        option="${COMP_WORDS[COMP_CWORD - 2]}"
        value="$cur"
    else
        option="$prev"
        value="$cur"
    fi

    # As typed, a value may be quoted ("+\*", '+*').
    value="${value//[\\\'\"]/}"

    local candidates=()
    case "$option" in
    --alphabet)
        candidates=(table letters values)
        ;;
    --ops)
        # Any of + - * / in any order; offered in the order the results come.
        candidates=(+-*/ + - '*' / +- '+*' +/ '-*' -/ '*/' '+-*' +-/ '+*/' '-*/')
        ;;
    -f | --file)
        # readline quotes the names and marks the folders.
        compopt -o filenames 2>/dev/null
        option=""
        local name
        while IFS= read -r name; do candidates+=("$name"); done < <(compgen -f -- "$value")
        [[ "-" == "$value"* ]] && candidates+=(-)
        ;;
    --digits | --radix | --to-radix | -e | --expression)
        # A number or an expression of the user's own.
        return 0
        ;;
    *)
        [[ "$cur" == -* ]] || return 0
        option=""
        value="$cur"
        candidates=(--digits --radix --to-radix --alphabet --ops --raw --exact --convert
            -f --file -e --expression --expressions --line-buffered --explain -h --help
            --version)
        ;;
    esac

    local candidate
    for candidate in "${candidates[@]}"; do
        if [[ "$candidate" == "$value"* ]]; then
            # A '*' or a blank in a value is quoted, so that the shell passes it on as it is.
            [[ -n "$option" ]] && printf -v candidate '%q' "$candidate"
            COMPREPLY+=("$prefix$candidate")
        fi
    done
    return 0
}

complete -F _ravune_calc ravune-calc
