/*
 * Posts the "M7XX" renewal item of a payslip, either with the count and amount the payslip data
 * hold or with a count and rate given by the caller. fnPostaVoceM7XXBusta first settles the
 * employee code, then reads the figures from different fields according to the payslip kind, and
 * builds and posts the item when there is an amount. fnVociM7XXMese uses it for the current month,
 * on one given payslip or on those of a walk through fnM7XX_Busta, whose outcome is collected in
 * BusteMese.
 */
#include "filing_engine/posting/voci_m7xx_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/anagrafica_dipendente.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

namespace ab = pds::abuste;
namespace bu = pds::buste;

// Kinds 'A' and 'B' keep days, hours and amount in separate payslip data records; the other kinds
// have their figures in the payslip itself.
bool bustaBaseOAggiuntiva(const char* busta) {
    return pds::lettera(busta, bu::BU_GENERE) == 'A' || pds::lettera(busta, bu::BU_GENERE) == 'B';
}

bool leggiQualifica(int qualifica, std::vector<char>& record) {
    return labor::svc4::LeggiArchivioLire_Euro(qualifica, 1, CODICE_TABELLA_QUALIFICHE,
                                               "/usr/pag/base/tabqu", record.data(), 1) == 1;
}

// The rate of the item: reduced by the qualification's percentage (not for the worker code
// "SP"), halved under the July 2013 grant, rounded to four decimals, times the count.
Dec aliquotaVoce(const char* parametri, const char* dipendente, const char* supplementare,
                 const char* qualifica, const char* aliquota, int conteggio) {
    // Rate 0.5 with a 20 percent reduction gives 0.4, halved 0.2, and with a count of 2 the result
    // is 0.4.
    Dec r = campi::decimale(aliquota, 0);
    const Dec p = pds::dec(qualifica, pds::tabqu::TQ_PERCENTUALE_RIDUZIONE);
    if (std::memcmp(pds::posto(dipendente, dp::DIP_CATEGORIA), "SP", 2) != 0 && !p.zero())
        r = r - Dec::dividi(r * p, Dec::daIntero(100));
    if (fnIsFlagAttivoDaLuglio2013(parametri, supplementare)) r = Dec::dividi(r, Dec::daIntero(2));
    char campo[7];
    r.salva(campo, 7);
    // Rounding comes before the count, so the order matters: 0.166675 becomes 0.1667 and times 3
    // gives 0.5001, whereas rounding last would give 0.5000.
    base::KalArrot(campo, 0, 4, 7, 4, base::ARROTONDA_VICINO);
    return Dec::carica(campo, 7) * Dec::daIntero(conteggio);
}
}  // namespace

// A count of 0 means the payslip's own count, a null rate means the amount already stored with the
// payslip. Returns 1 when posted, 0 when there is nothing to declare or data cannot be read, -1
// when the posting fails; `postata` is written only on success.
int fnPostaVoceM7XXBusta(const char* parametri, const char* mtele, const char* dipendente,
                         const char* supplementare, const char* busta, int conteggio,
                         const char* aliquota, int* postata) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr || busta == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);

    // The item goes to the employee code of the worker's master record of the year, read for
    // every payslip (an archive that cannot be opened is reported for each one).
    std::vector<char> parametriVoce(parametri, parametri + LUNGHEZZA_PARAMETRI);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, anno,
                                    pds::posto(dipendente, dp::DIP_CODICE_LAVORATORE),
                                    anagrafica.data()) == 1) {
        const int numero = pds::intero(anagrafica.data(), dp::DIP_NUMERO);
        if (numero != pds::intero(parametri, pds::parametri::PAR_DIPENDENTE))
            pds::setIntero(parametriVoce.data(), pds::parametri::PAR_DIPENDENTE, numero);
    }

    // Then the payslip's figures: most payslips have no renewal to declare, and for them the
    // other data, the qualification and the code's table are not read.
    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    Dec imponibile, importo, ore;
    int giorni = 0;
    char qualificatore;
    if (bustaBaseOAggiuntiva(busta)) {
        std::vector<char> altriDati(LUNGHEZZA_RECORD, '\0');
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        using namespace labor::files;
        if (fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, conguaglio.data(), MODO_LEGGI,
                                                           azienda, 0) != 0)
            return 0;
        if (conteggio == 0) conteggio = pds::intero(conguaglio.data(), ab::AB_NC_CONTEGGIO_M7XX);
        importo = pds::dec(conguaglio.data(), ab::AB_NC_IMPORTO_M7XX);
        // With a rate given, a stored amount of zero is no reason to stop, since the amount is
        // computed further down.
        if (conteggio == 0 || (aliquota == nullptr && importo.zero())) return 0;
        if (fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altriDati.data(), MODO_LEGGI, azienda,
                                                      0) != 0 ||
            !leggiQualifica(pds::intero(busta, bu::BU_QUALIFICA), qualifica))
            return 0;
        // Year and month are those of the run, not of the payslip: a run of October 2015 takes
        // days and hours from the other data, one of November 2015 or of 2016 from the balance
        // data, provided the worker type and the two flags agree.
        const bool daConguaglio =
            fnIsTipoLavoratoreSportSpettacolo(mtele) &&
            (anno > 2015 || (anno == 2015 && meseParametri(parametri) >= 11)) &&
            pds::lettera(dipendente, dp::DIP_ORE_DICHIARATE) != 'S' &&
            pds::lettera(dipendente, dp::DIP_1831) != 'S';
        const char* giorniOre = daConguaglio ? conguaglio.data() : altriDati.data();
        // Record and field are chosen by the same condition, as each field belongs to the layout
        // of its own record.
        giorni = pds::intero(giorniOre, daConguaglio ? ab::AB_NC_GIORNI_M7XX : ab::AB_GIORNI_M7XX);
        ore = pds::dec(giorniOre, daConguaglio ? ab::AB_NC_ORE_M7XX : ab::AB_ORE_M7XX);
        imponibile = pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
        qualificatore = fnIsBustaPartTime(dipendente, busta) ? 'H' : 'G';
    } else {
        // This branch leaves days and hours at zero; the hours field serves here only to choose
        // the qualifier.
        if (conteggio == 0) conteggio = pds::intero(busta, bu::BU_CONTEGGIO_CIL);
        importo = pds::dec(busta, bu::BU_IMPORTO_CIL_165);
        if (conteggio == 0 || (aliquota == nullptr && importo.zero())) return 0;
        if (!leggiQualifica(pds::intero(busta, bu::BU_QUALIFICA_CIL), qualifica)) return 0;
        imponibile = pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
        qualificatore = pds::dec(busta, bu::BU_ORE_CIL).zero() ? 'G' : 'H';
    }
    if (aliquota != nullptr) {
        const Dec r = aliquotaVoce(parametri, dipendente, supplementare, qualifica.data(), aliquota,
                                   conteggio);
        // Replaces any stored amount. The rate already includes the count: base 1,500.00, rate
        // 0.5, count 2 and no reduction give 1,500.00 x 1.0 / 100 = 15.00.
        importo = arrotondatoValuta(Dec::dividi(imponibile * r, Dec::daIntero(100)));
    }
    // The code's table is looked up only for a payslip that has a renewal to declare.
    if (importo.zero()) return 0;
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametriVoce.data(), mtele);
    std::memcpy(voce.Codice, "M7XX", 4);
    if (bustaBaseOAggiuntiva(busta)) {
        // Added to what the initialisation left in the item, not assigned over it.
        voce.Giorni = static_cast<int16_t>(voce.Giorni + giorni);
        (Dec::carica(voce.Ore, 7) + ore).salva(voce.Ore, 7);
    }
    voce.Qualificatore = qualificatore;
    // The item keeps a pointer to this local buffer, so the buffer must live until the posting is
    // done and the item must not be used after the return.
    voce.RecordQualifica = qualifica.data();
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 0) return 0;
    imponibile.salva(voce.Imponibile, 7);
    importo.salva(voce.Importo, 7);
    voce.Conteggio = conteggio;
    if (fnPostaVoceDM10(&voce) < 0) return -1;
    if (postata != nullptr) *postata = 1;
    return 1;
}

namespace {
// `modo` travels with the walk because the visitor needs it to decide on undeclared base payslips.
struct BusteMese {
    const char* parametri;
    const char* mtele;
    const char* dipendente;
    const char* supplementare;
    int modo;
    int esito = 0;
};

// One payslip of the month's walk: base payslips not declared ('N' at 12) are passed over in
// mode 0.
int fnM7XX_Busta(char* busta, void* dati) {
    auto* m = static_cast<BusteMese*>(dati);
    if (m->modo == 0 && pds::lettera(busta, bu::BU_GENERE) == 'A' &&
        pds::lettera(busta, bu::BU_BASE_N) == 'N')
        return 1;
    // Count 0 and no rate: within the month the payslip's own figures are declared. A failed
    // posting leaves the outcome as it was and the walk continues.
    const int rc = fnPostaVoceM7XXBusta(m->parametri, m->mtele, m->dipendente, m->supplementare,
                                        busta, 0, nullptr, nullptr);
    if (rc > 0) m->esito = 1;
    return 1;
}
}  // namespace

// With `modo` above 0 only the given payslip is handled, and a failed posting comes back as 0.
// Otherwise `busta` is not used, and the payslips are read for the year and month of the worker's
// monthly record; -1 then means that the walk itself failed.
int fnVociM7XXMese(const char* parametri, const char* mtele, const char* dipendente,
                   const char* supplementare, const char* busta, int modo) {
    if (modo > 0)
        return fnPostaVoceM7XXBusta(parametri, mtele, dipendente, supplementare, busta, 0, nullptr,
                                    nullptr) > 0
                   ? 1
                   : 0;
    const int anno = pds::intero(mtele, pds::mtele::MT_ANNO);
    const int mese = pds::intero(mtele, pds::mtele::MT_MESE);
    BusteMese m{parametri, mtele, dipendente, supplementare, modo};
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, pds::intero(dipendente, dp::DIP_NUMERO), modo == 0 ? "ACIL" : "ABCIL", 0,
            mese, ' ', 0, 0, fnM7XX_Busta, &m) < 0)
        return -1;
    return m.esito;
}

}  // namespace kal::filing
