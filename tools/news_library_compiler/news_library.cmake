# The story library: data/news/*.tsv compiled into a C++ table of the game
# library at build time. Included from the top directory, so that the
# generated source belongs to zurbo_game's own directory.
add_executable(news_library_compiler ${CMAKE_CURRENT_LIST_DIR}/main.cpp)
target_include_directories(news_library_compiler PRIVATE ${CMAKE_SOURCE_DIR}/src)

file(GLOB ZURBO_NEWS_TABLES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/news/*.tsv)
set(ZURBO_NEWS_LIBRARY_SOURCE ${CMAKE_BINARY_DIR}/generated/story_library_data.cpp)
add_custom_command(
  OUTPUT ${ZURBO_NEWS_LIBRARY_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
  COMMAND news_library_compiler ${CMAKE_SOURCE_DIR}/data/news ${ZURBO_NEWS_LIBRARY_SOURCE}
  DEPENDS news_library_compiler ${ZURBO_NEWS_TABLES}
  COMMENT "Compiling the story library (data/news)"
  VERBATIM)
target_sources(zurbo_game PRIVATE ${ZURBO_NEWS_LIBRARY_SOURCE})
