#include "filing_engine/posting/massimali_spettacolo.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/monthly/stato_calcolo.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/codici_postati.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/enpals.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

using campi::decimale;

using core::Dec;

constexpr int LD = LUNGHEZZA_DECIMALE_VOCE;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_ENPALS = 77;

// Qualification record: the two contribution codes and their rates.
constexpr int QU_CODICE_1 = 727, QU_ALIQUOTA_1 = 762;
constexpr int QU_CODICE_2 = 731, QU_ALIQUOTA_2 = 769;
// Payslip: days and taxable pay.
constexpr int BU_GIORNI = 37;
constexpr int BU_IMPONIBILE = 698;
// Month's data: the month's days.
constexpr int DM_GIORNI = 172;

struct Aliquota {
    int codice, aliquota;
};
constexpr Aliquota ALIQUOTE[] = {{QU_CODICE_1, QU_ALIQUOTA_1}, {QU_CODICE_2, QU_ALIQUOTA_2}};

Dec arrotondato(Dec valore, int modo) {
    char campo[LD];
    valore.salva(campo, LD);
    labor::svc4::fnArrotondLire_EuroW32(campo, modo, statoCalcolo().gestioneEuro);
    return Dec::carica(campo, LD);
}
Dec percento(Dec valore, Dec aliquota) {
    return Dec::dividi(valore * aliquota, Dec::daIntero(100));
}

// The daily ceiling of the payslip's year; false when the year has no record.
bool massimaleGiornaliero(const char* busta, Dec* massimale) {
    std::vector<char> enpals(LUNGHEZZA_RECORD, 0);
    if (labor::svc4::LeggiArchivioLire_Euro(core::caricaInt16(busta + pds::buste::BU_ANNO.offset),
                                            0, CODICE_TABELLA_ENPALS, "/usr/pag/base/enpals",
                                            enpals.data(), 1) != 1)
        return false;
    *massimale = decimale(enpals.data(), pds::enpals::EN_MASSIMALE_GIORNALIERO.offset);
    return true;
}

void posta(const char* parametri, const char* mtele, const char* qualifica, const char* busta,
           const char* codice, Dec imponibile, Dec importo) {
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, 4);
    imponibile.salva(voce.Imponibile, LD);
    importo.salva(voce.Importo, LD);
    sbImpostaGiorniImportoVoce(&voce, busta);
    if (fnRegistraCodicePostato(voce.Codice) == 0) voce.NumeroLavoratori = 1;
    fnPostaVoceDM10(&voce);
}

}  // namespace

void sbPostaContributiEnpals(const char* parametri, const char* mtele, const char* qualifica,
                             const char* busta, const char* baseTotale, const char* baseMassimale,
                             char* residuo) {
    Dec massimale;
    if (!massimaleGiornaliero(busta, &massimale)) return;
    const int giorni = core::caricaInt16(busta + BU_GIORNI);
    for (const Aliquota& a : ALIQUOTE) {
        const Dec aliquota = decimale(qualifica, a.aliquota);
        if (aliquota.zero()) continue;
        (decimale(residuo, 0) - percento(decimale(baseTotale, 0), aliquota)).salva(residuo, LD);
        Dec imponibile = decimale(baseMassimale, 0);
        const Dec tetto = massimale * Dec::daIntero(giorni);
        if (giorni != 0 && !massimale.zero() && tetto < imponibile) imponibile = tetto;
        posta(parametri, mtele, qualifica, busta, qualifica + a.codice, imponibile,
              arrotondato(percento(imponibile, aliquota), 0));
    }
}

void sbPostaContributiSopraMassimale(const char* parametri, const char* mtele,
                                     const char* qualifica, const char* busta,
                                     const char* datiMese) {
    Dec massimale;
    if (!massimaleGiornaliero(busta, &massimale)) return;
    const int giorni = core::caricaInt16(datiMese + DM_GIORNI);
    const Dec tetto = massimale * Dec::daIntero(giorni);
    const Dec retribuzione = decimale(busta, BU_IMPONIBILE);
    const char* codici[] = {"R808", "R809"};
    for (int i = 0; i < 2; ++i) {
        const Dec aliquota = decimale(qualifica, ALIQUOTE[i].aliquota);
        if (aliquota.zero() || giorni == 0 || massimale.zero() || retribuzione <= tetto) continue;
        const Dec imponibile = arrotondato(retribuzione - tetto, 1);
        posta(parametri, mtele, qualifica, busta, codici[i], imponibile,
              arrotondato(percento(imponibile, aliquota), 0));
    }
}

}  // namespace kal::filing
