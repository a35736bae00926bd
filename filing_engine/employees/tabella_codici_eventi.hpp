#pragma once
// The compact table of event codes of a worker's tele_r record (nineteen entries: a 3-character
// code, its amount and its count), and the marking of month ranges in the builders' tables.

namespace kal::filing {

// Merges the compact table of the worker's tele_r record (`record`, 2,048 bytes) by code: the
// entries with a code and an amount of at least 0.01 are gathered in the order of first
// appearance, the amounts and counts of equal codes added; the other entries are dropped and
// the places left take the empty form of the record. When no entry qualifies the table stays as
// it was.
void sbCompattaTabellaCodici(char* record);

// Clears the entries `primo` to `ultimo` of `tabella`: 0, or `primo` (nothing done) when
// `ultimo` is below it.
int fnAzzeraIntervallo(int* tabella, int primo, int ultimo);

// Sets the entries `primo` to `ultimo` of `tabella` to 1: 1, or `primo` (nothing done) when
// `ultimo` is below it.
int fnSegnaIntervallo(int* tabella, int primo, int ultimo);

}  // namespace kal::filing
