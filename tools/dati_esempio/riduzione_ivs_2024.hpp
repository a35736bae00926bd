#pragma once
// The sample's employees take the 2024 reduction of their IVS pension rate (7 points up to a
// month's pay of 1,923 euro, 6 points up to 2,692): each has the reduction set in his C data.

namespace kal::strumenti {

// Writes every company's C data "/usr/pag/<company>/dipc" with one record per employee of the
// year that takes the reduction; 0 done, non-zero on failure.
int scriviRiduzioneIVS2024();

}  // namespace kal::strumenti
