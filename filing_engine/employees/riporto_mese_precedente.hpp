#pragma once
// The carry-over of an earlier month into the previous-month records of a worker's declaration
// that the user is entering by hand: the earlier month's own declaration gives its pay data,
// master data, daily calendar, special data and special records.

namespace kal::filing {

// Fills the previous-month records of the worker of `mtele` (the current mtele record) from the
// declaration of the period named in `teleR` (year at 1329, month at 1331): the worker's mtele
// "DC" record of that period (worker code at 16 of `teleR`, progressive 1) must exist, else 0 and
// nothing changes. Then:
// - when that period has a tele_r record of kind R, its data (bytes 38 to 2047) replace those of
//   `teleR`, the master data of the period's mtele record are copied into their previous-month
//   fields, the period is written back, the week groups are cleared for a sports or
//   entertainment worker, the period's daily calendar is copied as previous-month days of the
//   current declaration, and `indicatori` (the 190 section flags, when given) gets the
//   previous-month flags;
// - when that period has a tele_p record of kind P, its data (bytes 36 to 2047) replace those of
//   `teleP`, and the worker's tele_s records of kinds B, C, D and E of the period are copied as
//   previous-month records.
// 1 when the records were filled; 0 as well when a tele_s copy fails (the buffers are already
// changed).
int fnRiportoDatiMesePrecedente(int azienda, const char* mtele, char* teleR, char* teleP,
                                char* indicatori);

}  // namespace kal::filing
