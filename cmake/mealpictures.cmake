# Meal pictures: a thumbnail and a description picture for every recipe, drawn
# at build time by tools/mealpictures from the recipe table and placed beside
# the app ("assets/thumbnail/<name>.jpg", "assets/description/<name>.jpg").

file(GLOB DIVA_MEALPICTURES_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/mealpictures/*.cpp
     ${CMAKE_SOURCE_DIR}/tools/mealpictures/*.h)
add_executable(mealpictures ${DIVA_MEALPICTURES_SOURCES})
target_link_libraries(mealpictures PRIVATE diva Qt6::Gui)
target_compile_options(mealpictures PRIVATE -Wall -Wextra)

# The pictures depend on the tables, the tool's drawing code, the table setting
# it shares with the tour's sketches and the catalogue code that reads the
# tables, not on the rest of diva: a change elsewhere in the app relinks the
# tool but does not redraw 186 pictures.
file(GLOB DIVA_MEALPICTURES_INPUTS CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/src/app/model/CatalogueTable.*
     ${CMAKE_SOURCE_DIR}/src/app/model/IngredientCatalogue.*
     ${CMAKE_SOURCE_DIR}/src/app/model/RecipeCatalogue.*
     ${CMAKE_SOURCE_DIR}/src/app/vo/Ingredient.*
     ${CMAKE_SOURCE_DIR}/src/app/vo/Recipe*.*
     ${CMAKE_SOURCE_DIR}/src/artwork/MealTable.*)
set(DIVA_MEALPICTURES_DIR ${CMAKE_BINARY_DIR}/assets)
set(DIVA_MEALPICTURES_STAMP ${CMAKE_BINARY_DIR}/mealpictures.stamp)
add_custom_command(
  OUTPUT ${DIVA_MEALPICTURES_STAMP}
  COMMAND mealpictures
          ${CMAKE_SOURCE_DIR}/data/recipes.tsv
          ${CMAKE_SOURCE_DIR}/data/ingredients.tsv
          ${DIVA_MEALPICTURES_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${DIVA_MEALPICTURES_STAMP}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/recipes.tsv ${CMAKE_SOURCE_DIR}/data/ingredients.tsv
          ${DIVA_MEALPICTURES_SOURCES} ${DIVA_MEALPICTURES_INPUTS}
  COMMENT "Drawing the meal pictures"
  VERBATIM)
add_custom_target(meal_pictures ALL DEPENDS ${DIVA_MEALPICTURES_STAMP})
add_dependencies(meal_pictures mealpictures)

# Installed as the app's data; packaging/install.cmake links them in beside the app.
install(DIRECTORY ${DIVA_MEALPICTURES_DIR}/thumbnail ${DIVA_MEALPICTURES_DIR}/description
        DESTINATION share/plumleaf-diva/assets COMPONENT app)
