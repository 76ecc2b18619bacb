# The pictures of the Headlines, Leaders and Calendar pages, appended to the
# picture list of tools/CMakeLists.txt. Pictures made for every category,
# month or day come from one template each (*.svg.in) with its label.
list(APPEND ZURBO_PICTURES
  "daily|news/headlines/daily.bmp|"
  "leaders|news/leaders/leaders.bmp|"
  "lhbtn_pressed|news/leaders/lhbtn30.bmp|"
  "lhbtnd|news/leaders/lhbtnd.bmp|"
  "calendar|news/calendar/calendar.bmp|"
  "calmon_switching|news/calendar/calmon8.bmp|"
  "lastmon0|news/calendar/lastmon0.bmp|"
  "lastmon1|news/calendar/lastmon1.bmp|"
  "nextmon0|news/calendar/nextmon0.bmp|"
  "nextmon1|news/calendar/nextmon1.bmp|"
  "allstar|news/calendar/allstar.bmp|")

# One title button per Leaders category, 0 to 29.
set(ZURBO_LEADER_LABELS
  "AVERAGE" "HITS" "DOUBLES" "TRIPLES" "HOME RUNS" "TOTAL BASES" "RBIs" "WALKS" "STEALS"
  "STEAL SUCCESS" "RUNS" "ON BASE" "SLUGGING" "PRODUCTION" "ERA" "WINS" "WINNING %" "SAVES"
  "SAVE SUCCESS" "STRIKEOUTS" "OPP. AVERAGE" "OPP. SLUGGING" "OPP. ON BASE" "RUNNERS / 9 IP"
  "QUALITY STARTS" "QS %" "COMPLETE GAMES" "SHUTOUTS" "SALARY" "GAMES PLAYED")
set(index 0)
foreach(LABEL IN LISTS ZURBO_LEADER_LABELS)
  configure_file(${CMAKE_SOURCE_DIR}/data/art/lhbtn.svg.in ${ZURBO_GENERATED_SVG_DIR}/lhbtn${index}.svg @ONLY)
  list(APPEND ZURBO_PICTURES "lhbtn${index}|news/leaders/lhbtn${index}.bmp|")
  math(EXPR index "${index} + 1")
endforeach()

# One title per month, April (0) to November (7).
set(ZURBO_MONTH_LABELS "APRIL" "MAY" "JUNE" "JULY" "AUGUST" "SEPTEMBER" "OCTOBER" "NOVEMBER")
set(index 0)
foreach(LABEL IN LISTS ZURBO_MONTH_LABELS)
  configure_file(${CMAKE_SOURCE_DIR}/data/art/calmon.svg.in ${ZURBO_GENERATED_SVG_DIR}/calmon${index}.svg @ONLY)
  list(APPEND ZURBO_PICTURES "calmon${index}|news/calendar/calmon${index}.bmp|")
  math(EXPR index "${index} + 1")
endforeach()

# One day number per day of a month, 1 to 31.
foreach(LABEL RANGE 1 31)
  configure_file(${CMAKE_SOURCE_DIR}/data/art/cday.svg.in ${ZURBO_GENERATED_SVG_DIR}/cday${LABEL}.svg @ONLY)
  list(APPEND ZURBO_PICTURES "cday${LABEL}|news/calendar/cday${LABEL}.bmp|")
endforeach()
