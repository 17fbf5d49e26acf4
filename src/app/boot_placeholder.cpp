#include "platform/system/log.hpp"
