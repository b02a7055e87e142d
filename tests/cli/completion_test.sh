#!/usr/bin/env bash
# The shell completions of ravune-calc: bash's completion function run on typed words (the file
# sourced in a bash without start-up files, COMP_WORDS and COMP_CWORD set as bash sets them,
# COMPREPLY read back), and every option that --help lists offered by both the bash and the zsh
# completion, so that an option added to the program and not to them fails here.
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
check_same "zsh offers every option of --help" "" \
    "$(while read -r option; do grep -qE "(^|[^a-z-])$option([^a-z-]|$)" "$folder/_ravune-calc" || echo "$option"; done <<<"$options")"
if command -v zsh >/dev/null; then
    check_same "the zsh completion reads as zsh" "" "$(zsh -n "$folder/_ravune-calc" 2>&1)"
else
    echo "note: zsh is not installed, so the zsh file was not read by zsh"
fi

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
