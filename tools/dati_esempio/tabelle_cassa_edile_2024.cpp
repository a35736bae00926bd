#include "tools/dati_esempio/tabelle_cassa_edile_2024.hpp"

#include <cstring>
#include <string>

#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/tabcae.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/labor/tabella_cassa_edile.hpp"
#include "tools/dati_esempio/azienda_edile.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

namespace tce = pds::tabcae;
using core::Dec;

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

char* voce(std::string& t, int numero, int campo) {
    return t.data() + labor::svc5::getSpzVersamentiTabCE_W32(numero, campo);
}
char* entrata(std::string& t, int numero, int campo) {
    return t.data() + labor::svc5::getSpzAssoggettamentiTabCE_W32(numero, campo);
}

// A payment item of the table: its label, the company's and the worker's rate on the fund base
// (both sides on the fund base, kind 'P' a contribution), whether it bears the 15 % surcharge.
void voceVersamento(std::string& t, int v, const char* etichetta, const char* azienda,
                    const char* dipendente, bool maggiorazione, char genere) {
    std::memset(voce(t, v, 0), ' ', 25);
    std::memcpy(voce(t, v, 0), etichetta, std::strlen(etichetta));
    importo(azienda).salva(voce(t, v, 1), 7);
    importo(dipendente).salva(voce(t, v, 2), 7);
    *voce(t, v, 3) = '1';
    *voce(t, v, 4) = '1';
    *voce(t, v, 17) = maggiorazione ? '1' : '0';
    *voce(t, v, 18) = maggiorazione && dipendente[0] != '0' ? '1' : '0';
    *voce(t, v, 21) = genere;
    *voce(t, v, 22) = genere;
    *voce(t, v, 25) = '0';
    *voce(t, v, 36) = '1';
}

// The construction workers' national health fund, collected by the province's fund: 0.60 % of
// the hourly base pay and cost of living over the hours worked (at least 120 hours a month), all
// the company's. An item of kind 'S', which the fund's own contributions pass over, without the
// 15 % surcharge; its line of the payslip's fund rows is on the health fund's base (subjection
// code '4').
void voceFondoSanitario(std::string& t, int v) {
    std::memset(voce(t, v, 0), ' ', 25);
    const char etichetta[] = "Fondo sanitario nazionale";
    std::memcpy(voce(t, v, 0), etichetta, std::strlen(etichetta));
    importo("0.60").salva(voce(t, v, 1), 7);
    importo("0").salva(voce(t, v, 2), 7);
    *voce(t, v, 17) = '0';
    *voce(t, v, 18) = '0';
    *voce(t, v, 21) = 'S';
    *voce(t, v, 22) = 'S';
    *voce(t, v, 25) = '0';
    *voce(t, v, 36) = '4';
}

// The province's fund (the sample's figures for 2024, of the order of a provincial building
// fund's): holiday and Christmas gratuity 18.50 % of the hourly pay over the hours worked, 8.50 %
// its holiday share during sickness, net provision to the fund 14.20 %; the fund's contribution
// 1.875 % the company's and 0.375 % the worker's, both with the 15 % surcharge, the worker's share
// exempt from income tax; the training school 1.00 % the company's; the national health fund
// 0.60 % the company's, which the company pays with its contribution to the fund (option 'S') and
// which counts among the health-care contributions paid in the year.
std::string tabellaRoma() {
    std::string t(static_cast<std::size_t>(tce::tracciato.lunghezza), '\0');
    pds::setLettera(t, tce::TCE_TIPO, tce::TIPO_PRINCIPALE);
    pds::setIntero(t, tce::TCE_CODICE, TABELLA_CASSA_EDILE_ROMA);
    pds::setDec(t, tce::TCE_PERC_GRATIFICA, importo("18.50"));
    pds::setDec(t, tce::TCE_PERC_ACCANTONAMENTO, importo("14.20"));
    pds::setDec(t, tce::TCE_PERCENTUALI_MALATTIA, importo("8.50"), 0);
    pds::setLettera(t, tce::TCE_MAGGIORAZIONE, 'S');
    pds::setTesto(t, tce::TCE_MENSILITA_IN_BUSTA, "  ");
    pds::setTesto(t, tce::TCE_RETFIG_IMPONIBILI, "N  1");
    pds::setTesto(t, tce::TCE_PROVINCIA, "RM00");
    pds::setDec(t, tce::TCE_ALIQUOTE_2, importo("2.25"), 0);
    pds::setDec(t, tce::TCE_TOTALI, importo("0.375"), 1);
    for (int e = 0; e < tce::VOCI_ASSOGGETTAMENTO; ++e)
        *entrata(t, e, 0) = 'S';
    voceVersamento(t, 0, "Contributo Cassa Edile", "1.875", "0.375", true, 'P');
    *voce(t, 0, 28) = '1';  // the worker's share is exempt from income tax
    voceVersamento(t, 1, "Ente Scuola Edile", "1.00", "0", false, 'P');
    voceFondoSanitario(t, 2);
    for (int v = 3; v < tce::VOCI_VERSAMENTO; ++v)
        *voce(t, v, 21) = 'S';
    pds::setLettera(t, tce::TCE_FONDO_SANITARIO_AZIENDA, 'S');
    pds::setLettera(t, tce::TCE_SANICE_NEL_PAGATO, 'S');
    return t;
}

}  // namespace

int scriviTabelleCassaEdile2024() {
    return generatore::scriviArchivio("/usr/pag/base/tabcae", tce::tracciato,
                                      {pds::Record(tce::tracciato, tabellaRoma())});
}

}  // namespace kal::strumenti
