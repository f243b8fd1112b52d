/*
 * Defines the process-wide text after "remove ", empty until the entry sets it.
 */
#include "app/RemoveArgument.h"

std::wstring removeArgument;
