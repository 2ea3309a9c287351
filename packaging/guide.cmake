# The players' guide, written once as the README's section "遊び方 / How to play", laid out
# for each place a player meets it: plain text for the portable folders' README.txt, roff for the
# manual page, and its opening paragraphs, Japanese and English, for the metainfo.
#
# The section keeps to a few forms of Markdown: "### " headings; paragraphs, the Japanese one
# first and its English one after it; list items ("- "), whose Japanese line ends in a backslash
# (a line break) before the English lines, indented by two spaces; one table; **bold** and
# `code`. No other form is laid out.
set(PONIPURAMU_GUIDE_SOURCE ${PROJECT_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PONIPURAMU_GUIDE_SOURCE})

# The section, from its heading to the next heading of its level, with no blank line at its end.
function(ponipuramu_guide_markdown out)
    file(READ ${PONIPURAMU_GUIDE_SOURCE} readme)
    set(heading "## 遊び方 / How to play\n")
    string(FIND "${readme}" "\n${heading}" start)
    if(start EQUAL -1)
        message(FATAL_ERROR "README.md has no section \"${heading}\"")
    endif()
    string(SUBSTRING "${readme}" ${start} -1 guide)
    string(LENGTH "\n${heading}" skip)
    string(SUBSTRING "${guide}" ${skip} -1 rest)
    string(FIND "${rest}" "\n## " end)
    if(NOT end EQUAL -1)
        math(EXPR end "${end} + ${skip}")
        string(SUBSTRING "${guide}" 0 ${end} guide)
    endif()
    string(STRIP "${guide}" guide)
    set(${out} "${guide}" PARENT_SCOPE)
endfunction()

# Plain text with the Markdown marks taken out, each paragraph on one line, which the reader's
# window or terminal wraps: the source's own wrapping would fit no width but its own.
function(ponipuramu_guide_text out)
    ponipuramu_guide_markdown(text)
    string(REGEX REPLACE "\\\\\n *" "@br@" text "${text}")
    set(joined "")
    while(NOT joined STREQUAL text)
        set(joined "${text}")
        string(REGEX REPLACE "([^\n])\n *([^-|#\n ])" "\\1 \\2" text "${text}")
    endwhile()
    string(REPLACE "@br@" "\n  " text "${text}")
    string(REGEX REPLACE "^## " "" text "${text}")
    string(REGEX REPLACE "\n### ([^\n]*)" "\n■ \\1" text "${text}")
    string(REGEX REPLACE "\n\\|---[-|]*" "" text "${text}")
    string(REPLACE "**" "" text "${text}")
    string(REPLACE "`" "" text "${text}")
    set(${out} "${text}\n" PARENT_SCOPE)
endfunction()

# The manual page's section, not adjusted to the margin, since lines of Japanese cannot be
# stretched. Japanese has no spaces, so it may break at its punctuation.
function(ponipuramu_guide_man out)
    ponipuramu_guide_markdown(text)
    string(REGEX REPLACE "\\\\\n" "@br@\n" text "${text}")
    string(REPLACE "\\" "\\e" text "${text}")
    string(REGEX REPLACE "\n +" "\n" text "${text}")
    string(REGEX REPLACE "\n([.'])" "\n\\\\&\\1" text "${text}")
    string(REPLACE "@br@\n" "\n.br\n" text "${text}")
    string(REGEX REPLACE "^## ([^\n]*)" ".SH \\1\n.na" text "${text}")
    string(REGEX REPLACE "\n### ([^\n]*)" "\n.SS \\1" text "${text}")
    # The table's rows as they stand, each on a line of its own.
    string(REGEX REPLACE "\n\\|---[-|]*" "" text "${text}")
    string(REGEX REPLACE "\n\\|" "\n.br\n|" text "${text}")
    string(REGEX REPLACE "\n- " "\n.IP \\\\(bu 2\n" text "${text}")
    string(REGEX REPLACE "\\*\\*([^*]*)\\*\\*" "\\\\fB\\1\\\\fR" text "${text}")
    string(REGEX REPLACE "`([^`]*)`" "\\\\fI\\1\\\\fR" text "${text}")
    string(REPLACE "\n\n" "\n.PP\n" text "${text}")
    string(REGEX REPLACE "\\.PP\n(\\.SS|\\.IP)" "\\1" text "${text}")
    foreach(mark 。 、 ） 」 ・)
        string(REPLACE "${mark}" "${mark}\\:" text "${text}")
    endforeach()
    foreach(mark （ 「)
        string(REPLACE "${mark}" "\\:${mark}" text "${text}")
    endforeach()
    set(${out} "${text}\n.ad" PARENT_SCOPE)
endfunction()

# The opening paragraphs as the metainfo's description: English, then Japanese.
function(ponipuramu_guide_metainfo out)
    ponipuramu_guide_markdown(text)
    string(REGEX MATCH "^[^\n]*\n\n([^\n]+)\n\n(([^\n]+\n)+)" found "${text}\n")
    if(NOT found)
        message(FATAL_ERROR "README.md's guide does not open with a Japanese and an English paragraph")
    endif()
    set(japanese "${CMAKE_MATCH_1}")
    string(STRIP "${CMAKE_MATCH_2}" english)
    string(REPLACE "\n" " " english "${english}")
    foreach(language japanese english)
        string(REPLACE "&" "&amp;" ${language} "${${language}}")
        string(REPLACE "<" "&lt;" ${language} "${${language}}")
    endforeach()
    set(${out} "<p>${english}</p>\n    <p xml:lang=\"ja\">${japanese}</p>" PARENT_SCOPE)
endfunction()
