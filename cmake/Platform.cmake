# Platform services: HTTP (libcurl), sound (SDL2_mixer) and the Java side (JNI, libjvm loaded
# at run time). Included after the targets it adds to.

set(HAMCAGE_JAVA_PACKAGE "net.hamcage.app" CACHE STRING "Java package of the app's Java classes")
set(HAMCAGE_VERSION_CODE "1" CACHE STRING "App version code the Java side reports")
set(HAMCAGE_TIME_SERVICE_HOST "http://time.hamcage.net" CACHE STRING
  "Scheme and host of the web time service (its path is /cgi-bin/time)")
set(HAMCAGE_RECTANGLE_SPOT_ID "10000" CACHE STRING "Spot id of the rectangle ad")
# The web pages the game opens in the browser: two whole addresses, then hosts (scheme and
# host, no trailing slash) that the game adds its paths to.
set(HAMCAGE_STICKER_SHOP_URL "https://stickers.hamcage.net/hamcage" CACHE STRING
  "The game's sticker set in the sticker shop")
set(HAMCAGE_MAKER_SOCIAL_URL "https://social.hamcage.net/hamcage" CACHE STRING
  "The maker's account page on its social network")
set(HAMCAGE_RECOMMENDED_APPS_HOST "https://www.hamcage.net" CACHE STRING
  "Scheme and host of the recommended-apps page (its path is /app/tuftel/ad.html)")
set(HAMCAGE_SELLER_INFO_HOST "https://www.hamcage.net" CACHE STRING
  "Scheme and host of the seller-information page (its path is /app/tokutei.html)")
set(HAMCAGE_APP_STORE_HOST "https://apps.hamcage.net" CACHE STRING
  "Scheme and host of the app store's web pages (the app's is /store/apps/details?id=ID)")
set(HAMCAGE_APP_PACKAGE_ID "${HAMCAGE_JAVA_PACKAGE}" CACHE STRING
  "The app's package id in the app store")
string(REPLACE "." "/" HAMCAGE_JAVA_PACKAGE_PATH "${HAMCAGE_JAVA_PACKAGE}")

pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
find_package(Java 17 REQUIRED COMPONENTS Development)

# Only the JNI headers: libjvm itself is opened at run time, so the program runs without Java.
get_filename_component(javac_real "${Java_JAVAC_EXECUTABLE}" REALPATH)
get_filename_component(jdk_home "${javac_real}" DIRECTORY)
get_filename_component(jdk_home "${jdk_home}" DIRECTORY)
find_path(HAMCAGE_JNI_INCLUDE_DIR jni.h
  HINTS "${jdk_home}/include" "$ENV{JAVA_HOME}/include" /usr/lib/jvm/default-java/include
  REQUIRED)

target_include_directories(engine PUBLIC "${HAMCAGE_JNI_INCLUDE_DIR}" "${HAMCAGE_JNI_INCLUDE_DIR}/linux")
target_link_libraries(engine PUBLIC PkgConfig::CURL PkgConfig::SDL2_MIXER ${CMAKE_DL_LIBS})

add_subdirectory(java)

# The package path is public: the bridge's class names are in a header tests read too.
target_compile_definitions(game PUBLIC HAMCAGE_JAVA_PACKAGE_PATH="${HAMCAGE_JAVA_PACKAGE_PATH}")
target_compile_definitions(game PRIVATE
  HAMCAGE_TIME_SERVICE_HOST="${HAMCAGE_TIME_SERVICE_HOST}"
  HAMCAGE_RECTANGLE_SPOT_ID=${HAMCAGE_RECTANGLE_SPOT_ID}
  HAMCAGE_STICKER_SHOP_URL="${HAMCAGE_STICKER_SHOP_URL}"
  HAMCAGE_MAKER_SOCIAL_URL="${HAMCAGE_MAKER_SOCIAL_URL}"
  HAMCAGE_RECOMMENDED_APPS_HOST="${HAMCAGE_RECOMMENDED_APPS_HOST}"
  HAMCAGE_SELLER_INFO_HOST="${HAMCAGE_SELLER_INFO_HOST}"
  HAMCAGE_APP_STORE_HOST="${HAMCAGE_APP_STORE_HOST}"
  HAMCAGE_APP_PACKAGE_ID="${HAMCAGE_APP_PACKAGE_ID}")
target_compile_definitions(desktop_tools PUBLIC
  HAMCAGE_DEFAULT_JAVA_CLASS_PATH="${HAMCAGE_PLATFORM_JAR}"
  HAMCAGE_VERSION="${PROJECT_VERSION}" HAMCAGE_APP_VERSION_CODE=${HAMCAGE_VERSION_CODE})
target_compile_definitions(game_tests PRIVATE HAMCAGE_TEST_VERSION_CODE=${HAMCAGE_VERSION_CODE})
target_compile_definitions(engine_tests PRIVATE
  HAMCAGE_TEST_JAVA_CLASS_PATH="${HAMCAGE_PLATFORM_JAR}"
  HAMCAGE_TEST_JAVA_PACKAGE_PATH="${HAMCAGE_JAVA_PACKAGE_PATH}")
add_dependencies(hamcage platform-java)
add_dependencies(engine_tests platform-java)
add_dependencies(game_tests platform-java)

# Suites named *JavaTest start a Java VM. They carry the label "jvm": the sanitizer run gives
# them their own pass, because LeakSanitizer's exit-time scan cannot read the VM's memory.
gtest_discover_tests(engine_tests TEST_FILTER "*JavaTest.*" NO_PRETTY_VALUES PROPERTIES LABELS "jvm"
  DISCOVERY_TIMEOUT 60)
gtest_discover_tests(game_tests TEST_FILTER "*JavaTest.*" NO_PRETTY_VALUES PROPERTIES LABELS "jvm"
  DISCOVERY_TIMEOUT 60)

if(HAMCAGE_BENCH)
  target_compile_definitions(hamcage_bench PRIVATE
    HAMCAGE_BENCH_JAVA_CLASS_PATH="${HAMCAGE_PLATFORM_JAR}")
  add_dependencies(hamcage_bench platform-java)
endif()
