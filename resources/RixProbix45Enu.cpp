// English resources of the inspector module.
#define RIX_TEXT(english, german) english
#define RIX_LANGUAGE "ENU"
#include "resources/RixProbix45Module.inc"
