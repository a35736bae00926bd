#include "tools/dati_esempio/addizionali_2024.hpp"

#include <iterator>
#include <string>
#include <vector>

#include "platform/descriptors/base/addreg.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/record.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "tools/dati_esempio/dicembre_esempio.hpp"
#include "tools/generatore/archivi.hpp"

namespace kal::strumenti {

namespace {

using core::Dec;

Dec importo(const char* testo) {
    return *Dec::daTesto(testo);
}

// Lazio's brackets of 2024: the upper bound of each (the last one open) and its rate.
struct Scaglione {
    const char* fino;
    const char* aliquota;
};
constexpr Scaglione SCAGLIONI[] = {
    {"15000", "1.73"}, {"28000", "3.33"}, {"50000", "3.33"}, {"999999999", "3.33"}};
constexpr const char* ALIQUOTA_RIDOTTA = "1.73";
constexpr const char* LIMITE_ALIQUOTA_RIDOTTA = "28000";
constexpr const char* RIDUZIONE_DA = "28000";
constexpr const char* RIDUZIONE_A = "35000";
constexpr const char* RIDUZIONE = "60";
// The ordinary calculation by brackets.
constexpr int TIPO_ORDINARIO = 1;

pds::Record tabellaLazio2024() {
    namespace ar = pds::addreg;
    pds::Record r(ar::tracciato);
    r.setTesto(ar::AR_VALUTA, "E");
    r.setIntero(ar::AR_REGIONE, REGIONE_LAZIO);
    r.setIntero(ar::AR_ANNO, 2024);
    r.setIntero(ar::AR_TIPO, TIPO_ORDINARIO);
    Dec da;
    for (int i = 0; i < static_cast<int>(std::size(SCAGLIONI)); ++i) {
        const Dec a = importo(SCAGLIONI[i].fino);
        r.setDec(ar::AR_FASCIA_DA, da, i);
        r.setDec(ar::AR_FASCIA_A, a, i);
        r.setDec(ar::AR_AMPIEZZA, a - da, i);
        r.setDec(ar::AR_ALIQUOTA, importo(SCAGLIONI[i].aliquota), i);
        da = a;
    }
    r.setDec(ar::AR_ALIQUOTA_RIDOTTA, importo(ALIQUOTA_RIDOTTA));
    r.setDec(ar::AR_LIMITE_ALIQUOTA_RIDOTTA, importo(LIMITE_ALIQUOTA_RIDOTTA));
    r.setDec(ar::AR_RIDUZIONE_DA, importo(RIDUZIONE_DA));
    r.setDec(ar::AR_RIDUZIONE_A, importo(RIDUZIONE_A));
    r.setDec(ar::AR_RIDUZIONE, importo(RIDUZIONE));
    return r;
}

Dec percentuale(Dec base, const char* aliquota) {
    return Dec::dividi(base * importo(aliquota), Dec::daIntero(100));
}

int residenzaImpiegata() {
    namespace di = pds::dip;
    isam::ArchivioAperto dip("/usr/pag/0002/dip", 'u', 'm');
    if (!dip) return 1;
    std::string r(static_cast<std::size_t>(dip.lunghezzaRecord()), '\0');
    for (int rc = dip.leggiPrimo(r); rc == 0; rc = dip.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), di::DIP_TIPO) != 'A' ||
            pds::intero(r.data(), di::DIP_NUMERO) != DIPENDENTE_IMPIEGATA)
            continue;
        pds::setTesto(r.data(), di::DIP_NOME_COMUNE_RESIDENZA, "ROMA");
        pds::setIntero(r.data(), di::DIP_REGIONE_RESIDENZA, REGIONE_LAZIO);
        pds::setIntero(r.data(), di::DIP_TIPO_CALCOLO_REGIONALE, TIPO_ORDINARIO);
        return dip.riscrivi(r) == 0 ? 0 : 1;
    }
    return 1;
}

}  // namespace

Dec addizionaleRegionale2024(Dec imponibile) {
    if (imponibile <= importo(LIMITE_ALIQUOTA_RIDOTTA))
        return percentuale(imponibile, ALIQUOTA_RIDOTTA).arrotondato(2);
    Dec totale, da;
    for (const Scaglione& s : SCAGLIONI) {
        const Dec a = importo(s.fino);
        if (imponibile <= da) break;
        totale += percentuale((imponibile < a ? imponibile : a) - da, s.aliquota);
        da = a;
    }
    if (imponibile <= importo(RIDUZIONE_A)) totale -= importo(RIDUZIONE);
    return totale.arrotondato(2);
}

int scriviAddizionaleRegionale2024() {
    if (generatore::scriviArchivio("/usr/base/addreg", pds::addreg::tracciato,
                                   {tabellaLazio2024()}) != 0)
        return 1;
    return residenzaImpiegata();
}

}  // namespace kal::strumenti
