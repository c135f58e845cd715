# The manual pages of torema, sorena and nobuta, in English and Japanese, from one template
# per language (man/program.1.in, man/ja/program.1.in): what differs is said here.
# Out: quizkit_program_manuals, the pages made (relative to the binary folder), to be
# compressed and installed with quiztool's.

set(quizkit_program_manuals "")

function(quizkit_program_manual program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SUMMARY;SUMMARY_JA;DESCRIPTION;DESCRIPTION_JA;FILES;SEE_ALSO")
  string(TOUPPER ${program} MAN_TITLE)
  set(MAN_PROGRAM ${program})
  set(MAN_SUMMARY "${arg_SUMMARY}")
  set(MAN_SUMMARY_JA "${arg_SUMMARY_JA}")
  set(MAN_DESCRIPTION "${arg_DESCRIPTION}")
  set(MAN_DESCRIPTION_JA "${arg_DESCRIPTION_JA}")
  list(GET arg_FILES 0 MAN_QUESTION_FILES)
  list(GET arg_FILES 1 MAN_HEADER_FILE)
  list(GET arg_FILES 2 MAN_SETTINGS_FILE)
  list(GET arg_SEE_ALSO 0 first)
  list(GET arg_SEE_ALSO 1 second)
  set(MAN_SEE_ALSO ".BR ${first} (1),\n.BR ${second} (1)")
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/program.1.in
                 ${CMAKE_CURRENT_BINARY_DIR}/${program}.1 @ONLY)
  configure_file(${CMAKE_CURRENT_SOURCE_DIR}/man/ja/program.1.in
                 ${CMAKE_CURRENT_BINARY_DIR}/ja/${program}.1 @ONLY)
  set(quizkit_program_manuals ${quizkit_program_manuals} ${program}.1 ja/${program}.1
      PARENT_SCOPE)
endfunction()

quizkit_program_manual(torema
  SUMMARY "free-answer quiz: write questions and play them by typing the answers"
  SUMMARY_JA "記述式クイズ：答えを文字で入力するクイズを作って遊ぶ"
  DESCRIPTION "is the free-answer quiz: the player types the answer, and a question accepts up to three answers."
  DESCRIPTION_JA "は記述式のクイズです。答えを文字で入力します。一つの問題に三つまで正解を登録できます。"
  FILES "mondai2.txt, mdkai.txt" qcount2.txt bg2.txt
  SEE_ALSO sorena nobuta)
quizkit_program_manual(sorena
  SUMMARY "true/false quiz: write statements and play them by judging each one right or wrong"
  SUMMARY_JA "○×クイズ：文が正しいかどうかを○か×で答えるクイズを作って遊ぶ"
  DESCRIPTION "is the true/false quiz: the player judges a statement with \\(lq○\\(rq (right) or \\(lq×\\(rq (wrong)."
  DESCRIPTION_JA "は○×式のクイズです。文が正しければ「○」、まちがっていれば「×」で答えます。"
  FILES mondai3.txt qcount.txt bg.txt
  SEE_ALSO torema nobuta)
quizkit_program_manual(nobuta
  SUMMARY "multiple-choice quiz: write questions and play them by picking one of three choices"
  SUMMARY_JA "三択クイズ：三つの選択肢から正解を選ぶクイズを作って遊ぶ"
  DESCRIPTION "is the multiple-choice quiz: the player picks one of three choices, listed in a random order."
  DESCRIPTION_JA "は三択式のクイズです。ばらばらの順に並んだ三つの選択肢から一つを選びます。"
  FILES "mondai.txt, nbkai.txt" qcount.txt bg.txt
  SEE_ALSO torema sorena)
