/*
 * Provides the single definition behind the header's extern declaration; it starts empty.
 */
#include "app/AppGlobals.h"

QString gLanguage;
