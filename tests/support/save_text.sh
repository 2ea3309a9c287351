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
        if [ "$value" -lt 0 ]; then printf -- '-%d \r\n' "${value#-}"; else printf ' %d \r\n' "$value"; fi
    done
}
