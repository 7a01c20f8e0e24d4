# What whoever ships the plug-in chooses, with defaults that suit the development host.

# Both keys are used as 27 bytes without a terminator, so a shorter, longer or non-ASCII text would not fit.
function(aiassistant_require_key setting)
    string(LENGTH "${${setting}}" length)
    if(NOT length EQUAL 27 OR NOT "${${setting}}" MATCHES "^[ -~]+$")
        message(FATAL_ERROR "${setting} must be 27 printable ASCII characters")
    endif()
endfunction()

# It only keeps forms and language files from casual eyes: anyone who has the library has the key.
set(AIASSISTANT_RESOURCE_KEY "Mosaic Hollow Bracket Tunes" CACHE STRING
    "The 27 ASCII characters with which forms and language files are enciphered")
aiassistant_require_key(AIASSISTANT_RESOURCE_KEY)

set(AIASSISTANT_TOKEN_KEY "development-host-token-key!" CACHE STRING
    "The 27 ASCII characters, known to the host too, with which the plug-in's token is made")
aiassistant_require_key(AIASSISTANT_TOKEN_KEY)

set(AIASSISTANT_STORE_URL "https://store.example/" CACHE STRING
    "The page that opens in the browser when the user wants to upgrade the plan")

set(AIASSISTANT_URL_DOMAIN "c2VydmljZS5leGFtcGxl" CACHE STRING
    "The domain in the service's host names, as the Base64 text of its UTF-8; the default is service.example")

configure_file(cmake/build_settings.h.in generated/build_settings.h @ONLY)
