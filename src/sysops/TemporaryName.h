#pragma once
// Names for a file's copy while it is not yet whole. Pure text work.
#include <string>

// A name in the destination's own folder (so that putting the copy in place
// is a rename on one volume), short, so that it fits wherever the
// destination fits: the folder, "~qarn", the attempt number and ".tmp".
std::wstring TemporaryNameBeside(const std::wstring& destination, unsigned attempt);
