#pragma once
// Reading and writing the values of one pay-item row and of the payslip's records as decimals,
// with the few arithmetic rules the valuation of the rows shares: a percentage is one rounding of
// a x p / 100, a division by a zero divisor (a master or contract without its divisors) gives 0,
// and the currency rounding of the payroll services.

#include <initializer_list>
#include <string>
#include <string_view>

#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/righe_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "platform/base/aritmetica.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip::valori {

using core::Dec;
namespace rcb = pds::riga_causale_busta;

using pds::dec;
using pds::lettera;
using pds::setDec;
inline void aggiungi(char* record, const pds::Campo& campo, Dec valore) {
    pds::setDec(record, campo, pds::dec(record, campo) + valore);
}
inline void aggiungi(char* valore7, Dec d) { (Dec::carica(valore7, 7) + d).salva(valore7, 7); }
inline Dec leggi(const char* valore7) { return Dec::carica(valore7, 7); }
inline void scrivi(char* valore7, Dec d) { d.salva(valore7, 7); }

// a taken at the percentage p.
inline Dec perc(Dec a, Dec p) {
    char x[7], y[7], r[7];
    a.salva(x, 7);
    p.salva(y, 7);
    base::perc_dec(x, y, r);
    return Dec::carica(r, 7);
}
// a / b, 0 when b is zero.
inline Dec dividi(Dec a, Dec b) { return b.zero() ? Dec{} : Dec::dividi(a, b); }
inline Dec cento() { return Dec::daIntero(100); }

// The currency rounding (mode 0 amounts, 1 whole units) with the operation's currency flag.
inline Dec arrotonda(Dec importo, int modo) {
    char x[7];
    importo.salva(x, 7);
    labor::svc4::fnArrotondLire_EuroW32(x, modo, valoriModulo().flagValuta != 0 ? 1 : 0);
    return Dec::carica(x, 7);
}

// The personalisation of the row begins with the text (a shorter text matches every code that
// begins with it; a six-letter text is the whole code).
inline bool personalizzazione(const char* r, std::string_view testo) {
    return pds::inizia(r, rcb::RCB_PERSONALIZZAZIONE, testo);
}
inline bool unaDelle(const char* r, std::initializer_list<std::string_view> testi) {
    for (std::string_view t : testi)
        if (personalizzazione(r, t)) return true;
    return false;
}
// A code that is one of the list.
inline bool tra(std::string_view codice, std::initializer_list<std::string_view> elenco) {
    for (std::string_view e : elenco)
        if (codice == e) return true;
    return false;
}
inline bool bloccata(const char* r) { return pds::lettera(r, rcb::RCB_BLOCCATA) == 1; }
inline char unita(const char* r) { return pds::lettera(r, rcb::RCB_UNITA); }
inline Dec quantita(const char* r) { return pds::dec(r, rcb::RCB_ORE); }
inline Dec percentualeRiga(const char* r) { return pds::dec(r, rcb::RCB_PERCENTUALE); }
inline Dec unitario(const char* r) { return pds::dec(r, rcb::RCB_IMPORTO_UNITARIO); }
inline Dec importo(const char* r) { return pds::dec(r, rcb::RCB_IMPORTO); }

// The employee whose contractual days and hours are his own monthly hours: part-time monthly
// hours set, and the pay code's second character '2' or the master's part-time flag.
bool oreProprie(const CalcoloBustaContext* ctx);

// The row's text of the description, trimmed, for the log.
std::string descrizioneRiga(const char* r);

}  // namespace kal::payslip::valori
