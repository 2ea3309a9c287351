#!/usr/bin/env bash
# The files an installation lays down for the desktop and for man, as their own tools read them:
# the desktop entry and the AppStream metainfo valid, and the manual page in English and, where
# man looks for a Japanese locale's, in Japanese, each read by man without a warning, with the
# players' guide and its table of looks laid out by tbl, and no Markdown left.
# Usage: installed_files.sh SHARE LOCALES   (SHARE: the installed share/ folder; LOCALES: a folder
#                                            with the locale ja_JP.UTF-8, for LOCPATH)
set -euo pipefail
share=$1 locales=$2
source "$(dirname "$0")/helpers.sh"

# Debian 12's desktop-file-validate predates SingleMainWindow (Desktop Entry 1.5), which its
# desktops read; anything else it says fails.
desktop_issues=$(desktop-file-validate "$share/applications/ponipuramu.desktop" 2>&1 |
    grep -vF 'file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending' || true)
[ -z "$desktop_issues" ] || fail "the desktop file is not valid: $desktop_issues"
# Its command is the installed program, which the players' PATH finds in games/.
command=$(sed -n 's/^Exec=//p' "$share/applications/ponipuramu.desktop")
[ -x "$share/../games/$command" ] || fail "the desktop entry starts $command, which is not in $share/../games"
# Pedantic, and clean but for the example id's capital (the id is the publisher's setting), the
# <developer> that AppStream before 1.0 does not know, and the capital it asks of the Japanese
# summary's first word.
# The game's is the one that launches its desktop entry, among whatever else is installed.
metainfo=$(grep -lF '<launchable type="desktop-id">ponipuramu.desktop</launchable>' "$share"/metainfo/*.metainfo.xml) ||
    fail "no metainfo launches ponipuramu.desktop"
metainfo_issues=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1 | grep -E '^[EWIP]: ' |
    grep -vE '^(P: org\.example\.[A-Za-z]+:[0-9]+: cid-contains-uppercase-letter|I: [^ ]+: unknown-tag developer$|I: [^ ]+: summary-first-word-not-capitalized$)' ||
    true)
[ -z "$metainfo_issues" ] || fail "the metainfo is not clean: $metainfo_issues"
appstreamcli validate --pedantic --no-net "$metainfo" >/dev/null || fail "the metainfo is not valid"
# (man-db looks into the locales' folders of MANPATH, not of -M.)
man_in() { LOCPATH=$locales LANG=$1 LC_ALL=$1 LANGUAGE= MANWIDTH=80 MANPATH=$share/man man "${@:2}"; }
for locale in C.UTF-8 ja_JP.UTF-8; do
    case $locale in
    C.UTF-8) heading='HOW TO PLAY' table='Birthday +Look 2 +Look 3' folder=$share/man/man6 ;;
    *) heading='遊び方' table='誕生日 +姿2 +姿3' folder=$share/man/ja/man6 ;;
    esac
    page=$(man_in "$locale" -w ponipuramu 2>/dev/null) || fail "man finds no page under $locale in $share/man"
    [[ $page == "$folder"/ponipuramu.6* ]] || fail "man takes $page under $locale, not the page in $folder"
    man_warnings=$(man_in "$locale" --warnings ponipuramu 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || fail "man warns of the page under $locale: $man_warnings"
    shown=$(man_in "$locale" ponipuramu 2>/dev/null)
    printf '%s\n' "$shown" | grep -qx "$heading" || fail "the page under $locale has no $heading: $shown"
    printf '%s\n' "$shown" | grep -qE "^ +$table\$" || fail "the page under $locale has no table of looks: $shown"
    printf '%s\n' "$shown" | grep -qE '^ +3 +5 +10$' || fail "the looks table under $locale lacks its first row: $shown"
    ! printf '%s\n' "$shown" | grep -nE '\*\*|`|\|' || fail "the page under $locale keeps the guide's Markdown"
done
man_in ja_JP.UTF-8 ponipuramu 2>/dev/null | grep -qF 'お世話' || fail "the Japanese page is not in Japanese"
! man_in C.UTF-8 ponipuramu 2>/dev/null | grep -qF 'お世話' || fail "the English page has the Japanese guide"
