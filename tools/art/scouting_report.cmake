# The pictures of the scouting report, appended to the picture list of
# tools/CMakeLists.txt: the card, the grade panels, the statistics headings,
# and from templates the position badges, the position buttons and the
# pitcher's batting/fielding switch.
foreach(picture scouting batrat pitrat fieldrat batstat1 batstat2 pitstat1 pitstat2 pitstat3 fielding pb rf
        pitbat posbtns)
  list(APPEND ZURBO_PICTURES "sr_${picture}|dialogs/scouting/${picture}.bmp|")
endforeach()

# The badge of the player's position, P (0) to RF (8).
set(ZURBO_POSITION_LABELS "P" "C" "1B" "2B" "3B" "SS" "LF" "CF" "RF")
set(index 0)
foreach(LABEL IN LISTS ZURBO_POSITION_LABELS)
  configure_file(${CMAKE_SOURCE_DIR}/data/art/sr_posbadge.svg.in ${ZURBO_GENERATED_SVG_DIR}/sr_posbadge${index}.svg @ONLY)
  list(APPEND ZURBO_PICTURES "sr_posbadge${index}|dialogs/scouting/pos-${index}.bmp|")
  math(EXPR index "${index} + 1")
endforeach()

# The position buttons a player has played, C (0) to RF (7).
list(REMOVE_AT ZURBO_POSITION_LABELS 0)
set(index 0)
foreach(LABEL IN LISTS ZURBO_POSITION_LABELS)
  configure_file(${CMAKE_SOURCE_DIR}/data/art/sr_pos.svg.in ${ZURBO_GENERATED_SVG_DIR}/sr_pos${index}.svg @ONLY)
  list(APPEND ZURBO_PICTURES "sr_pos${index}|dialogs/scouting/pos${index}.bmp|")
  math(EXPR index "${index} + 1")
endforeach()

# The pitcher's switch: 0 shows his fielding lines, 1 his batting lines.
foreach(state 0 1)
  if(state EQUAL 1)
    set(BAT_LABEL "BATTING")
    set(BAT_FILL "#c9a227")
    set(BAT_INK "#1d2c6b")
    set(FIELD_LABEL "Fielding")
    set(FIELD_FILL "#1d2c6b")
    set(FIELD_INK "#ffffff")
  else()
    set(BAT_LABEL "Batting")
    set(BAT_FILL "#1d2c6b")
    set(BAT_INK "#ffffff")
    set(FIELD_LABEL "FIELDING")
    set(FIELD_FILL "#c9a227")
    set(FIELD_INK "#1d2c6b")
  endif()
  configure_file(${CMAKE_SOURCE_DIR}/data/art/sr_pitbut.svg.in ${ZURBO_GENERATED_SVG_DIR}/sr_pitbut${state}.svg @ONLY)
  list(APPEND ZURBO_PICTURES "sr_pitbut${state}|dialogs/scouting/pitbut-${state}.bmp|")
endforeach()
