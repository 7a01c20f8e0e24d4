# What whoever ships the plug-in chooses, with defaults that suit the development host.

# It only keeps forms and language files from casual eyes: anyone who has the library has the key.
set(AIASSISTANT_RESOURCE_KEY "Mosaic Hollow Bracket Tunes" CACHE STRING
    "The 27 ASCII characters with which forms and language files are enciphered")
