# The portraits of the trade and contract dialogs, appended to the picture
# list of tools/CMakeLists.txt. portrait_maker fills its kind's template
# (data/art/<kind>.svg.in) with the look the portrait's number picks; a change
# to the tool or the template redraws the portraits, nothing else does.
add_executable(portrait_maker ${CMAKE_CURRENT_SOURCE_DIR}/portrait_maker/portrait_maker.cpp
                              ${CMAKE_CURRENT_SOURCE_DIR}/common/tool_files.cpp)

# Draws the portraits of one kind numbered first to last, and lists them.
function(zurbo_portraits kind first last)
  set(template ${CMAKE_SOURCE_DIR}/data/art/${kind}.svg.in)
  foreach(number RANGE ${first} ${last})
    set(svg ${ZURBO_GENERATED_SVG_DIR}/${kind}${number}.svg)
    add_custom_command(
      OUTPUT ${svg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZURBO_GENERATED_SVG_DIR}
      COMMAND portrait_maker ${kind} ${number} ${template} ${svg}
      DEPENDS portrait_maker ${template}
      COMMENT "Drawing the ${kind} portrait ${number}"
      VERBATIM)
    list(APPEND ZURBO_PICTURES "${kind}${number}|dialogs/faces/${kind}${number}.bmp|")
  endforeach()
  set(ZURBO_PICTURES ${ZURBO_PICTURES} PARENT_SCOPE)
endfunction()

# The players' agents of the Contract Offer dialog, one per index the game
# can ask for.
zurbo_portraits(agent 0 38)
# The clubs' general managers of the trade dialogs, one per index the game
# can ask for: those of the first seasons, and those once the league has aged.
zurbo_portraits(gm 0 29)
zurbo_portraits(gm 36 65)
