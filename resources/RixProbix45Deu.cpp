// German resources of the inspector module.
#define RIX_TEXT(english, german) german
#define RIX_LANGUAGE "DEU"
#include "resources/RixProbix45Module.inc"
