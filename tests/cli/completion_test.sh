#!/usr/bin/env bash
# The shell completions of ravune-calc: bash's completion function run on typed words (the file
# sourced in a bash without start-up files, COMP_WORDS and COMP_CWORD set as bash sets them,
# COMPREPLY read back); zsh, where it is installed, run in a pseudo-terminal (zsh/zpty) with the
# zsh file on its fpath and a Tab typed after the words, its listing read back; and every option
# that --help lists offered by both, so that an option added to the program and not to them
# fails here.
# Usage: completion_test.sh <ravune-calc> <folder of ravune-calc.bash and _ravune-calc>
set -uo pipefail
program="$1"
folder="$2"

passes=0
failures=0
check_same() { # check_same <what> <wanted> <got>
    if [ "$2" = "$3" ]; then
        echo "ok: $1"
        passes=$((passes + 1))
    else
        printf 'FAILED: %s\nwanted: %s\ngot:    %s\n' "$1" "$2" "$3"
        failures=$((failures + 1))
    fi
}

# The candidates bash would offer for the words, the last one being completed, one line,
# separated by blanks.
complete_words() {
    bash --norc --noprofile -c '
        source "$1" || exit 1
        shift
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="$*"
        COMP_POINT=${#COMP_LINE}
        _ravune_calc
        echo "${COMPREPLY[*]}"' completion "$folder/ravune-calc.bash" ravune-calc "$@"
}

# zsh_listing <words> <word>: the listing zsh shows when Tab is typed after the words, read
# until word stands in it and zle has drawn the command line again below it, escape sequences
# taken out (zsh shows no listing while more keys wait, so nothing is typed after the Tab). A
# zsh that does not show word within 20 s gives nothing.
zsh_listing() {
    timeout 20 zsh -f -c '
        zmodload zsh/zpty || exit 1
        zpty shell zsh -f -i
        zpty -w shell "fpath=($1 \$fpath); autoload -Uz compinit; compinit -u -D; zstyle \":completion:*\" list-prompt \"\"; ravune-calc() { }; print -r -- in\"\"it-done"
        zpty -r shell out "*init-done*" || exit 1
        zpty -w -n shell "ravune-calc $2"$'"'"'\t'"'"'
        zpty -r shell out "*${(b)3}*ravune-calc*" || exit 1
        print -r -- "$out"
        zpty -d shell' zsh "$folder" "$1" "$2" | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr '\r' '\n'
}
# check_listed <what> <listing> <word>...: every word stands in the listing.
check_listed() {
    local what="$1" listing="$2" missing=() word
    shift 2
    for word in "$@"; do
        grep -qwF -- "$word" <<<"$listing" || missing+=("$word")
    done
    check_same "$what" "" "${missing[*]}"
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
touch "$scratch/sums.txt" "$scratch/sums.csv"

# Each case: the candidates wanted, then the words after ravune-calc.
while IFS='|' read -r wanted words; do
    read -r -a typed <<<"$words"
    # An empty last word: the completion of a new argument.
    [[ "$words" == *" " ]] && typed+=("")
    check_same "ravune-calc $words" "$wanted" "$(complete_words "${typed[@]}")"
done <<EOF_CASES
--alphabet|--al
--digits|--di
--ops|--op
--exact --expression --expressions --explain|--ex
table letters values|--alphabet 
letters|--alphabet l
letters|--alphabet = l
table letters values|--alphabet =
--alphabet=values|--alphabet=v
+-\*/ + +- +\* +/ +-\* +-/ +\*/|--ops +
+\* +\*/|--ops +\*
\*/|--ops \*/
|--radix 
|--digits 1
|12 
|-- --ver
$scratch/sums.csv $scratch/sums.txt|-f $scratch/sums.
EOF_CASES

# Every option of --help is offered by both completions.
options="$("$program" --help | grep -oE '^  (-[a-z], )?--?[a-z-]+' | tr -d ' ' | tr ',' '\n' | sort -u)"
check_same "--help lists options" yes "$([ "$(wc -l <<<"$options")" -ge 15 ] && echo yes)"
offered="$(complete_words - | tr ' ' '\n' | sort -u)"
check_same "bash offers every option of --help" "" "$(comm -23 <(echo "$options") <(echo "$offered"))"
check_same "the zsh file names every option of --help" "" \
    "$(while read -r option; do grep -qE "(^|[^a-z-])$option([^a-z-]|$)" "$folder/_ravune-calc" || echo "$option"; done <<<"$options")"
if command -v zsh >/dev/null; then
    check_same "the zsh completion reads as zsh" "" "$(zsh -n "$folder/_ravune-calc" 2>&1)"
    check_listed "zsh: ravune-calc --alphabet" "$(zsh_listing '--alphabet ' values)" table letters values
    check_listed "zsh: ravune-calc --ops +" "$(zsh_listing '--ops +' '+/')" '+-\*/' '+\*' '+/'
    check_listed "zsh: ravune-calc --ex" "$(zsh_listing '--ex' --expressions)" --exact --explain --expressions
    # shellcheck disable=SC2086
    check_listed "zsh offers every option of --help" "$(zsh_listing '-' --version)" $options
else
    echo "note: zsh is not installed, so the zsh file was not read by zsh"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
