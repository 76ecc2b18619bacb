# The pictures of the default league's cities (350 x 160, for the City
# Editor and the New Game dialog) and stadiums (200 x 200, for the Stadium
# Editor and the Tickets dialog), appended to the picture list of
# tools/CMakeLists.txt. league_pictures draws each one as SVG from its row of
# the league tables; the names are the photo columns of those tables, which
# the league builder stores, plus "Default", the picture a new city starts with.
# It reads the league tables with the game's text-file readers and pictures a
# new city with the game's constants; linked with those alone (and the
# platform layer) rather than the whole game library, it is not relinked,
# and the pictures are not redrawn, when the rest of the game changes.
add_executable(league_pictures ${CMAKE_CURRENT_SOURCE_DIR}/league_pictures/league_pictures.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/league_builder/league_tables.cpp
                               ${CMAKE_CURRENT_SOURCE_DIR}/common/tool_files.cpp
                               ${CMAKE_SOURCE_DIR}/src/model/text_file.cpp
                               ${CMAKE_SOURCE_DIR}/src/model/arithmetic.cpp)
target_link_libraries(league_pictures PRIVATE zurbo_platform)
# The readers' file keeps routines the tool never calls (and that need the
# rest of the game): each function in a section of its own, the unused ones
# dropped at the link.
target_compile_options(league_pictures PRIVATE -ffunction-sections)
target_link_options(league_pictures PRIVATE -Wl,--gc-sections)

set(ZURBO_LEAGUE_DIR ${CMAKE_SOURCE_DIR}/data/league)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ZURBO_LEAGUE_DIR}/cities.csv
                                                               ${ZURBO_LEAGUE_DIR}/clubs.csv)

# The photo column (0-based) of every row of a league table that is not a comment.
function(zurbo_photo_names table column result)
  file(STRINGS ${table} rows)
  set(names)
  foreach(row IN LISTS rows)
    if(row MATCHES "^#" OR row STREQUAL "")
      continue()
    endif()
    string(REPLACE "," ";" fields "${row}")
    list(GET fields ${column} name)
    # The name becomes a file name, and the editors list only plain ones.
    if(NOT name MATCHES "^[A-Za-z0-9_-]+$")
      message(FATAL_ERROR "${table}: picture name '${name}' is not a plain name")
    endif()
    list(APPEND names ${name})
  endforeach()
  list(REMOVE_DUPLICATES names)
  set(${result} ${names} PARENT_SCOPE)
endfunction()

zurbo_photo_names(${ZURBO_LEAGUE_DIR}/cities.csv 1 ZURBO_CITY_PHOTOS)
list(APPEND ZURBO_CITY_PHOTOS Default)
zurbo_photo_names(${ZURBO_LEAGUE_DIR}/clubs.csv 6 ZURBO_STADIUM_PHOTOS)

foreach(kind city stadium)
  if(kind STREQUAL "city")
    set(photos ${ZURBO_CITY_PHOTOS})
    set(folder cities)
    set(table cities.csv)
  else()
    set(photos ${ZURBO_STADIUM_PHOTOS})
    set(folder stadiums)
    set(table clubs.csv)
  endif()
  foreach(photo IN LISTS photos)
    set(svg ${ZURBO_GENERATED_SVG_DIR}/${kind}_${photo}.svg)
    add_custom_command(
      OUTPUT ${svg}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ZURBO_GENERATED_SVG_DIR}
      COMMAND league_pictures ${kind} ${ZURBO_LEAGUE_DIR} ${photo} ${svg}
      DEPENDS league_pictures ${ZURBO_LEAGUE_DIR}/cities.csv ${ZURBO_LEAGUE_DIR}/${table}
      COMMENT "Drawing the ${kind} picture ${photo}"
      VERBATIM)
    list(APPEND ZURBO_PICTURES "${kind}_${photo}|dialogs/${folder}/${photo}.bmp|")
  endforeach()
endforeach()
