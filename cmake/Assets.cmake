# The `assets` target: the game's resource tree, assembled in ${HAMCAGE_ASSETS_DIR} from the
# sources under assets/. Hand-written files are copied; pictures, sounds, the clip and the font
# are generated or taken from the system, so no binary lives in the repository.
#
#   ja/res/          master data, Data/app.conf, pictures, anim/, Movie/, Sns/
#   en/res/ zh/res/  the master data with texts and the labelled pictures, translated
#   ja/ en/ zh/      Localizable.strings
#   studio/          layout files
#   fonts/           uzura.ttf and its licence
#   Sound/           music and effects

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(HAMCAGE_RSVG rsvg-convert REQUIRED)
find_program(HAMCAGE_SOX sox REQUIRED)
find_program(HAMCAGE_LAME lame REQUIRED)
find_program(HAMCAGE_FFMPEG ffmpeg REQUIRED)

# The label font "uzura.ttf": the kana and kanji of a freely licensed rounded Japanese font with
# the Latin letters of a rounded proportional Latin font (assets/tools/make_font.py).
set(HAMCAGE_UZURA_SOURCE "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf"
    CACHE FILEPATH "The rounded Japanese TrueType font of fonts/uzura.ttf")
set(HAMCAGE_UZURA_LATIN "/usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf"
    CACHE FILEPATH "The TrueType font whose Latin letters fonts/uzura.ttf takes")
set(HAMCAGE_UZURA_LICENCES
    "/usr/share/doc/fonts-motoya-l-maruberi/copyright;/usr/share/common-licenses/Apache-2.0"
    CACHE STRING "Licence files of the Japanese font, copied beside fonts/uzura.ttf")
set(HAMCAGE_UZURA_LATIN_LICENCE "/usr/share/doc/fonts-quicksand/copyright"
    CACHE FILEPATH "Licence of the Latin font, copied beside fonts/uzura.ttf")
foreach(file IN LISTS HAMCAGE_UZURA_SOURCE HAMCAGE_UZURA_LATIN HAMCAGE_UZURA_LICENCES
        HAMCAGE_UZURA_LATIN_LICENCE)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "${file} is missing: run scripts/setup")
  endif()
endforeach()
# The font tool needs Debian's fontTools, which belongs to the system's own Python.
find_program(HAMCAGE_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT HAMCAGE_SYSTEM_PYTHON)
  set(HAMCAGE_SYSTEM_PYTHON "${Python3_EXECUTABLE}")
endif()

# rsvg-convert and the sound tools run this many at once inside their own step.
set(HAMCAGE_ASSET_JOBS 4 CACHE STRING "Parallel renders while generating assets")

set(HAMCAGE_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
set(assets_src "${CMAKE_CURRENT_SOURCE_DIR}/assets")
set(assets_tools "${assets_src}/tools")
set(assets_work "${CMAKE_BINARY_DIR}/assets-work")
set(res_out "${HAMCAGE_ASSETS_DIR}/ja/res")
set(asset_outputs)
# The generators run from the source tree, which they leave as it was (no bytecode caches).
set(asset_python ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 ${Python3_EXECUTABLE})

# One copy step per hand-written file, so an edit copies that file only.
function(hamcage_copy_asset source destination)
  add_custom_command(OUTPUT "${destination}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${destination}"
    DEPENDS "${source}" VERBATIM)
  set(asset_outputs ${asset_outputs} "${destination}" PARENT_SCOPE)
endfunction()

file(GLOB conf_files CONFIGURE_DEPENDS "${assets_src}/ja/res/Data/*.conf")
foreach(file IN LISTS conf_files)
  get_filename_component(name "${file}" NAME)
  hamcage_copy_asset("${file}" "${res_out}/Data/${name}")
endforeach()

# The master data: the Japanese tables, and the English and Chinese ones of every table with
# texts, made from the table and its catalogue under assets/text/ (assets/README.md).
file(GLOB data_tables CONFIGURE_DEPENDS "${assets_src}/ja/res/Data/*.txt")
file(GLOB text_catalogues CONFIGURE_DEPENDS "${assets_src}/text/*.tsv")
set(tables_stamp "${assets_work}/tables.stamp")
add_custom_command(OUTPUT "${tables_stamp}"
  COMMAND ${asset_python} "${assets_tools}/make_tables.py" --data "${assets_src}/ja/res/Data"
    --text "${assets_src}/text" --out "${HAMCAGE_ASSETS_DIR}" --stamp "${tables_stamp}"
  DEPENDS "${assets_tools}/make_tables.py" ${data_tables} ${conf_files} ${text_catalogues}
  COMMENT "Writing the master data of every language" VERBATIM)
list(APPEND asset_outputs "${tables_stamp}")

foreach(language ja en zh)
  hamcage_copy_asset("${assets_src}/${language}/Localizable.strings"
    "${HAMCAGE_ASSETS_DIR}/${language}/Localizable.strings")
endforeach()

file(GLOB_RECURSE anim_files CONFIGURE_DEPENDS RELATIVE "${assets_src}/anim" "${assets_src}/anim/*/*")
foreach(file IN LISTS anim_files)
  hamcage_copy_asset("${assets_src}/anim/${file}" "${res_out}/anim/${file}")
endforeach()

file(GLOB_RECURSE studio_files CONFIGURE_DEPENDS RELATIVE "${assets_src}/studio" "${assets_src}/studio/*")
foreach(file IN LISTS studio_files)
  hamcage_copy_asset("${assets_src}/studio/${file}" "${HAMCAGE_ASSETS_DIR}/studio/${file}")
endforeach()

set(uzura_font "${HAMCAGE_ASSETS_DIR}/fonts/uzura.ttf")
add_custom_command(OUTPUT "${uzura_font}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${HAMCAGE_ASSETS_DIR}/fonts"
  COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 ${HAMCAGE_SYSTEM_PYTHON}
    "${assets_tools}/make_font.py" --base "${HAMCAGE_UZURA_SOURCE}"
    --latin "${HAMCAGE_UZURA_LATIN}" --out "${uzura_font}"
  DEPENDS "${assets_tools}/make_font.py" "${HAMCAGE_UZURA_SOURCE}" "${HAMCAGE_UZURA_LATIN}"
  COMMENT "Building the label font" VERBATIM)
list(APPEND asset_outputs "${uzura_font}")
foreach(file IN LISTS HAMCAGE_UZURA_LICENCES)
  get_filename_component(name "${file}" NAME)
  hamcage_copy_asset("${file}" "${HAMCAGE_ASSETS_DIR}/fonts/uzura.ttf.${name}")
endforeach()
hamcage_copy_asset("${HAMCAGE_UZURA_LATIN_LICENCE}"
  "${HAMCAGE_ASSETS_DIR}/fonts/uzura.ttf.latin-copyright")

# Pictures: the generator writes an SVG per manifest row and renders only rows whose SVG
# changed, so this step is cheap after the first run.
file(GLOB picture_tools CONFIGURE_DEPENDS "${assets_tools}/pictures/*.py")
set(pictures_stamp "${assets_work}/pictures.stamp")
add_custom_command(OUTPUT "${pictures_stamp}"
  COMMAND ${asset_python} "${assets_tools}/make_pictures.py"
    --manifest "${assets_src}/pictures/manifest.tsv" --out "${res_out}"
    --work "${assets_work}/pictures" --jobs ${HAMCAGE_ASSET_JOBS} --rsvg "${HAMCAGE_RSVG}"
    --stamp "${pictures_stamp}"
  DEPENDS "${assets_src}/pictures/manifest.tsv" "${assets_tools}/make_pictures.py" ${picture_tools}
  COMMENT "Rendering the pictures of the manifest" VERBATIM)
list(APPEND asset_outputs "${pictures_stamp}")
# The labelled pictures again with their English and Chinese labels, in en/res and zh/res.
foreach(language en zh)
  set(stamp "${assets_work}/pictures-${language}.stamp")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${asset_python} "${assets_tools}/make_pictures.py"
      --manifest "${assets_src}/pictures/manifest.tsv" --language ${language}
      --out "${HAMCAGE_ASSETS_DIR}/${language}/res" --work "${assets_work}/pictures-${language}"
      --jobs ${HAMCAGE_ASSET_JOBS} --rsvg "${HAMCAGE_RSVG}" --stamp "${stamp}"
    DEPENDS "${assets_src}/pictures/manifest.tsv" "${assets_tools}/make_pictures.py"
      ${picture_tools}
    COMMENT "Rendering the ${language} labels of the manifest" VERBATIM)
  list(APPEND asset_outputs "${stamp}")
endforeach()

set(sound_names bgm_day bgm_layout bgm_night se_fureai se_obj_set se_on_btn se_use_seed se_wait
    se_camera se_gacha se_gacha_end)
list(TRANSFORM sound_names PREPEND "${HAMCAGE_ASSETS_DIR}/Sound/" OUTPUT_VARIABLE sound_files)
list(TRANSFORM sound_files APPEND ".mp3")
add_custom_command(OUTPUT ${sound_files}
  COMMAND ${asset_python} "${assets_tools}/make_sounds.py"
    --out "${HAMCAGE_ASSETS_DIR}/Sound" --work "${assets_work}/sound"
    --sox "${HAMCAGE_SOX}" --lame "${HAMCAGE_LAME}"
  DEPENDS "${assets_tools}/make_sounds.py"
  COMMENT "Synthesising the music and sound effects" VERBATIM)
list(APPEND asset_outputs ${sound_files})

set(movie_file "${res_out}/Movie/hamu_movie.mp4")
add_custom_command(OUTPUT "${movie_file}"
  COMMAND ${asset_python} "${assets_tools}/make_movie.py" --res "${res_out}"
    --rsvg "${HAMCAGE_RSVG}" --ffmpeg "${HAMCAGE_FFMPEG}"
  DEPENDS "${assets_tools}/make_movie.py" "${pictures_stamp}"
  COMMENT "Making the shared petting clip" VERBATIM)
list(APPEND asset_outputs "${movie_file}")

add_custom_target(assets ALL DEPENDS ${asset_outputs})
