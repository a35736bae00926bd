#pragma once
// Whether a worker's month was declared under another INPS position as well: the position of an
// earlier worker record of the month, or of his last worker record of the month before.

namespace kal::filing {

// 1 when a worker record "DC" of the month of `recordLavoratore` with a lower progressive than
// its own, or else the worker's last "DC" record of the previous month, is of another INPS
// position than the record's (10 characters at 6); that position is copied into `posizione` (10
// characters) when given. 0 when there is none or it is the same; also when mtele cannot be
// opened.
int fnAltraPosizioneINPS(int azienda, const char* recordLavoratore, char* posizione);

}  // namespace kal::filing
