#pragma once
// Date fields: a 4-byte day number, day 1 = 1900-01-01, 0 = no date. For no date the parts are 0:
// year 0, month 0, day 0, weekday 0.

#include <cstdint>

namespace kal::base {

int getanno(const char* data);
// The month (selettore 0) or the day (selettore 1); -1 for another selector.
int getmmgg(const char* data, int selettore);
// The weekday: 1 Monday ... 7 Sunday.
int GetNomeGiorno(const char* data);
// Stores today's date (the local calendar day) into the date field; 0 done.
int oggi(char* data);

// Makes `oggi` give the day number `giorno` instead of the clock's day; 0 gives the clock back.
// For tests and for runs that must reproduce a given day.
void impostaGiornoCorrente(int32_t giorno);

}  // namespace kal::base
