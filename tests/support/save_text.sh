# Sourced by the scripts that lay down a save file of their own (the end-to-end tests, the
# release's screenshot, the benchmarks).

# A save file as the program writes it: save_text NAME Age AgeTicks Shape Hunger HungerTicks
# Culture CultureTicks Stress StressTicks StressStep GameOver. The name line takes NAME's bytes as
# they are; each number line is " 4 " or "-4 ", and every line ends in CR LF.
save_text() {
    local name=$1 value
    shift
    printf '%s\r\n' "$name"
    for value in "$@"; do
        [[ $value =~ ^-?[0-9]+$ ]] || { echo "save_text: '$value' is no number" >&2; return 1; }
        if [ "$value" -lt 0 ]; then printf -- '-%d \r\n' "${value#-}"; else printf ' %d \r\n' "$value"; fi
    done
}

# rule NAME: the number that pet/rules.h gives the rule NAME, so that a save file laid down for a
# test follows the rules as built. The header is found once, while this file is sourced: a script
# may change its folder before it asks.
save_text_rules=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../pet" && pwd)/rules.h
rule() {
    local value
    value=$(sed -n "s/^inline constexpr int $1 = \(-\{0,1\}[0-9]*\);\$/\1/p" "$save_text_rules")
    [ -n "$value" ] || { echo "pet/rules.h gives no rule $1" >&2; return 1; }
    echo "$value"
}
