// Whether an authorised CIG event falls in a week of a tele_r record that carries its code.

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>

#include "filing_engine/cig/evento_settimane_tele_r.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/evcig.hpp"

namespace kal::filing {
namespace {

namespace tr = pds::tele_r;

// A record whose groups are given as week number, coverage and codes ("MALCGO").
std::string teleR(std::initializer_list<std::tuple<int, char, std::string>> gruppi) {
    std::string r(2048, ' ');
    int n = 0;
    for (const auto& [settimana, copertura, codici] : gruppi) {
        pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, settimana, n);
        *pds::posto(r.data(), tr::TR_SETTIMANA_TIPO, n) = copertura;
        std::memcpy(pds::posto(r.data(), tr::TR_SETTIMANA_EVENTI, n), codici.data(), codici.size());
        ++n;
    }
    for (; n < tr::TR_SETTIMANA_NUMERO.ripetizioni; ++n)
        pds::setIntero(r.data(), tr::TR_SETTIMANA_NUMERO, 0, n);
    return r;
}

std::string evento(int meseDal, int dal, int meseAl, int al) {
    std::string e(2048, '\0');
    pds::setData(e.data(), pds::evcig::EC_PERIODO_INIZIO, core::numeroGiorno(2024, meseDal, dal));
    pds::setData(e.data(), pds::evcig::EC_PERIODO_FINE, core::numeroGiorno(2024, meseAl, al));
    return e;
}

TEST(EventoNelleSettimaneTeleR, PeriodoSovrappostoAUnaSettimanaDelCodice) {
    // Week 22 of 2024 runs from 26 May to 1 June, week 23 from 2 to 8 June.
    const std::string solo22 = teleR({{22, '2', "MALCGO"}});
    const std::string solo23 = teleR({{23, '2', "CGO"}});
    const std::string assente23 = teleR({{23, 'X', "CGO"}});
    const std::string dopoVuoto = teleR({{23, '2', "   CGO"}});
    struct Caso {
        const char* nome;
        const std::string& record;
        std::string evento;
        const char* codice;
        int atteso;
    } const casi[] = {
        {"28 May-2 June, week 22", solo22, evento(5, 28, 6, 2), "CGO", 1},
        {"28 May-2 June, week 23", solo23, evento(5, 28, 6, 2), "CGO", 1},
        {"inside week 23", solo23, evento(6, 3, 6, 5), "CGO", 1},
        {"over the whole week", solo23, evento(6, 1, 6, 9), "CGO", 1},
        {"after the week", solo23, evento(6, 10, 6, 12), "CGO", 0},
        {"other code", solo23, evento(6, 3, 6, 5), "CGS", 0},
        {"coverage X", assente23, evento(6, 3, 6, 5), "CGO", 0},
        {"code after a blank one", dopoVuoto, evento(6, 3, 6, 5), "CGO", 0},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(fnEventoNelleSettimaneTeleR(c.codice, 2024, c.record.data(), c.evento.data()),
                  c.atteso)
            << c.nome;
}

}  // namespace
}  // namespace kal::filing
