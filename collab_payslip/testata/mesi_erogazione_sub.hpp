#pragma once
// The months of the year a collaborator's fee pays, marked on the payslip and counted, and the
// month's contribution days for the social-security declaration: a day calendar of the payslip's
// month with INPS's convention of 26 days for a whole month.

namespace kal::collab {

// Marks the months the payslip's fee pays ('X', the others blank) and stores their number. A fee
// of an earlier year pays only the month of its payment date; otherwise every month from that of
// the period's start to that of its end (the start's month when the end has none), none when the
// start has no month. 0.
int sbImpostaMesiBustaSub(char* busta);
// 1 when the payslip marks at least one month.
int fnAlmenoUnMeseBustaSub(const char* busta);

// The month's day calendar and contribution days into the host's calendar record (suspension
// periods read from it), by the weekdays of `giorniLavorati`; the days counted, capped at 26 (and
// raised to 26 for a whole month without suspensions), stored on the payslip. 1 computed; 0 when
// the period has no start or no end (the count is left as it was).
int fnCalendarioGiorniContribuitiSub(char* busta, char* calendario, const char* giorniLavorati);
// The contribution days of a calendar record already built: its 'X' days, with the same cap.
int fnLeggiGiorniContribuitiSub(const char* busta, const char* calendario);

}  // namespace kal::collab
