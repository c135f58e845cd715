// The web page's template (assets/web/player.html, built by scripts/web-build.sh) inside
// quiztool, for export --format html (html_export.cpp).
    .section .rodata
    .global quizkit_page_template_start
    .global quizkit_page_template_end
quizkit_page_template_start:
    .incbin QUIZKIT_PAGE_TEMPLATE
quizkit_page_template_end:
    .byte 0
    .section .note.GNU-stack,"",%progbits
