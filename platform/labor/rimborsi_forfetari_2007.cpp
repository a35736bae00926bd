#include "platform/labor/rimborsi_forfetari_2007.hpp"

#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/familiari_carico.hpp"
#include "platform/labor/familiari_carico.hpp"

namespace kal::labor {

namespace {

namespace fa = pds::familiari_carico;
using core::Dec;

constexpr int MESI = 12;

bool segnato(char c) {
    return c != ' ' && c != '\0';
}

}  // namespace

const char* const DOMANDA_RIMBORSI_FORFETARI_2007 =
    "L'art.44 del decreto legge 1^ ottobre 2007 n.159 ha previsto, nei confronti di tutti i "
    "soggetti passivi con imposta netta dovuta per l'anno 2006 pari a zero, una serie di rimborsi "
    "forfetari in loro favore e in favore degli eventuali familiari a carico. Si ricorda che tali "
    "benefici spettano solo se il monte ritenute del mese e' sufficiente per garantire il "
    "rimborso a tutti i soggetti.\nSi vogliono considerare tali rimborsi in busta paga?";

Dec fnRimborsoForfetario2007() {
    return Dec::daIntero(150);
}

Dec fnLimiteRedditoRimborsiForfetari2007() {
    return Dec::daIntero(50000);
}

Dec fnRimborsoForfetarioConiuge2007(const char* familiari) {
    for (int m = 0; m < MESI; ++m)
        if (segnato(pds::lettera(familiari, fa::FA_MESI_CONIUGE, m)) ||
            segnato(pds::lettera(familiari, fa::FA_MESI_FIGLIO_CONIUGE, m)))
            return fnRimborsoForfetario2007();
    return Dec{};
}

Dec fnRimborsoForfetarioFamiliari2007(const char* anagrafica, const char* familiari, int membri) {
    Dec totale;
    for (int k = 0; k < membri; ++k) {
        const char parentela = fnParentelaFamiliare(anagrafica, familiari, k);
        if (parentela != 'F' && parentela != 'A') continue;
        Dec percentuale;
        for (int m = 0; m < MESI; ++m)
            if (segnato(pds::lettera(familiari, fa::FA_MESI_FAMILIARE, k * MESI + m)))
                percentuale = pds::dec(familiari, fa::FA_PERCENTUALE, k * MESI + m);
        totale += Dec::dividi(fnRimborsoForfetario2007() * percentuale, Dec::daIntero(100));
    }
    return totale;
}

}  // namespace kal::labor
