# Which sources the web build takes: the whole game, with the platform code that needs a desktop
# library replaced by platform/web (the browser's facility behind the same interface), and the web
# start-up (app/web) in place of the command line.
list(FILTER ENGINE_SOURCES EXCLUDE REGEX
     ".*/engine/prefs/(Sqlite|PrefsConnection|PrefsStore|PrefsStoreOpen|PrefsBackups|PrefsRecovery)\\.cpp$")
list(FILTER PLATFORM_SOURCES EXCLUDE REGEX
     ".*/platform/(PlatformServices|audio/(AudioDeviceFactory|ClipLoader|ClipReader|ClipWriter|SdlAudioDevice|DecoderNoise)|net/(CurlCloudStorage|CurlEasy|TransferWorker|DownloadJob|Sha256)|os/(SystemLocales|XdgUrlOpener)|services/DesktopNotifications|text/(FontCatalog|FontTextRenderer|GlyphShaper|TextItemizer)|video/(GameWindow|OffscreenVideo|PngFile|RasterWindowBackend|SdlRenderBackend))\\.cpp$")
# The tools' commands, the desktop's window loop and the headless tools that draw offscreen.
list(FILTER APP_SOURCES EXCLUDE REGEX
     ".*/app/(CommandLine|CommandList|RunGame|commands/.*|screenshot/.*|analysis/.*|autoplay/(Autoplay|VersusRun)|tutorial/TutorialRun)\\.cpp$")

# The page's files: the game (tarvelle.js, .wasm, .worker.js, .data with content/), the page and its
# glue from web/, and the audio worklet's module, which the page loads by its address.
function(tarvelle_web_executable)
  add_executable(tarvelle app/web/WebMain.cpp)
  target_link_libraries(tarvelle PRIVATE tarvelle_app tarvelle_warnings)
  set(out ${CMAKE_BINARY_DIR}/site)
  set_target_properties(tarvelle PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${out} SUFFIX ".js")
  set(library ${PROJECT_SOURCE_DIR}/web/js/library_tarvelle.js)
  target_link_options(tarvelle PRIVATE
    -pthread -mtail-call -sPTHREAD_POOL_SIZE=12 -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=256MB -sMAXIMUM_MEMORY=2GB
    -sTOTAL_STACK=1MB -sDEFAULT_PTHREAD_STACK_SIZE=1MB
    -sPROXY_TO_PTHREAD -sEXIT_RUNTIME=0 -sENVIRONMENT=web,worker -lidbfs.js
    "SHELL:--js-library ${library}"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content@/content"
    -sEXPORTED_RUNTIME_METHODS=FS,ccall
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free)
  set_property(TARGET tarvelle APPEND PROPERTY LINK_DEPENDS ${library})
  file(GLOB page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
  list(APPEND page ${PROJECT_SOURCE_DIR}/web/js/audio-worklet.js)
  add_custom_command(TARGET tarvelle POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${out}
    COMMENT "Copying the page into site/")
endfunction()
