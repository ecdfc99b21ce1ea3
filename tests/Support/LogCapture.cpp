#include "Support/LogCapture.h"
