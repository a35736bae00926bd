/*
 * Posts one relief item for a worker, worked out on his payslips of a whole earlier year.
 * fnPostaM038 first goes through the conditions that rule the item out, then has the payslip
 * reader call fnSommaImponibiliQualificaSgravio on the worker's payslips, which adds the
 * qualifying bases into a shared Imponibili. The total times the rate of the sector element gives
 * the contribution. That element is found at the date of the payslip being declared, while each
 * summed payslip is judged by its own qualification.
 */
#include "filing_engine/employees/voce_m038.hpp"

#include <fmt/core.h>

#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/prove_busta_qualifica.hpp"
#include "filing_engine/posting/aiuti_contributi.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "filing_engine/posting/voce_dm10_periodo.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/idsett.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/trova_decorrenza.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace dp = pds::dip;
namespace lf = labor::files;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_DEC = 7;
namespace ab = pds::abuste;
// The element of the qualification in force (sector-identification table): the relief rate, and
// the amount that excludes it; the same amount on the qualification table's record.
namespace is = pds::idsett;
namespace tq = pds::tabqu;

// The record of the qualification in force at the payslip's date for the sector and band of the
// new adjustment data; false when they do not name one or it cannot be found.
bool qualificaInVigore(const char* busta, const char* nuovoConguaglio, char* elemento) {
    // Zero in either number means that no qualification is named, so the dated table is not
    // searched and `elemento` stays as the caller filled it.
    const int settore = pds::intero(nuovoConguaglio, ab::AB_SETTORE);
    const int fascia = pds::intero(nuovoConguaglio, ab::AB_FASCIA);
    if (settore == 0 || fascia == 0) return false;
    return lf::fnLAVTrovaDecorrenzaW32(settore, fascia, pds::posto(busta, bu::BU_DATA), elemento) >=
           0;
}

// Context handed through the payslip reader's untyped pointer: the employee record supplies the
// category and `totale` collects the bases. The callback casts the pointer back without a check,
// so the reader must be given the address of this type.
struct Imponibili {
    const char* dipendente;
    Dec totale;
};

// Adds the contribution base of a payslip whose qualification gives the relief and carries no
// amount of its own.
int fnSommaImponibiliQualificaSgravio(char* busta, void* contesto) {
    // Every path returns 1, also where the payslip is left out, so an unreadable record or an
    // unsuitable qualification only costs that payslip's base and is not reported to fnPostaM038.
    auto* c = static_cast<Imponibili*>(contesto);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    // Kinds A and B are judged with their other data and new adjustment data and count
    // BU_IMPONIBILE_CONTRIBUTI; the remaining kinds have neither read and count
    // BU_IMPORTO_CESSAZIONE.
    const bool baseAggiuntiva = genere == 'A' || genere == 'B';
    std::vector<char> qualifica(LUNGHEZZA_RECORD, 0);
    char categoria[2];
    std::memcpy(categoria, pds::posto(c->dipendente, dp::DIP_CATEGORIA), sizeof categoria);
    if (baseAggiuntiva) {
        std::vector<char> altri(LUNGHEZZA_RECORD, 0), conguaglio(LUNGHEZZA_RECORD, 0);
        if (lf::fnLAVAccessoAltriDatiBustaW32(busta, altri.data(), lf::MODO_LEGGI, 0) != 0 ||
            lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0) !=
                0)
            return 1;
        if (fnPreparaDatiQualifica(busta, conguaglio.data(), qualifica.data()) != 1) return 1;
        sbCodiceOPredefinito(pds::posto(c->dipendente, dp::DIP_CATEGORIA),
                             pds::posto(altri.data(), ab::AB_CATEGORIA_PREDEFINITA), categoria);
        if (fnIsQualificaSgravioCD5(
                fnCodiceTipoQualifica(conguaglio.data(), nullptr, qualifica.data()), categoria) !=
            1)
            return 1;
        std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, 0);
        // A dated element, when one is in force, decides alone: a zero IS_ALIQUOTA_126 lets the
        // payslip count even if TQ_ALIQUOTA_2 is filled. The qualification table is consulted only
        // when no element is found.
        const bool escluso = qualificaInVigore(busta, conguaglio.data(), elemento.data())
                                 ? !pds::dec(elemento.data(), is::IS_ALIQUOTA_126).zero()
                                 : !pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_2).zero();
        if (!escluso) c->totale += pds::dec(busta, bu::BU_IMPONIBILE_CONTRIBUTI);
        return 1;
    }
    if (fnPreparaDatiQualifica(busta, nullptr, qualifica.data()) != 1) return 1;
    if (fnIsQualificaSgravioCD5(fnCodiceTipoQualifica(nullptr, nullptr, qualifica.data()),
                                categoria) != 1)
        return 1;
    // No dated element is looked up for these kinds, so the amount on the qualification record is
    // the only exclusion.
    if (pds::dec(qualifica.data(), tq::TQ_ALIQUOTA_2).zero())
        c->totale += pds::dec(busta, bu::BU_IMPORTO_CESSAZIONE);
    return 1;
}

// base x rate / 100, to the cent.
Dec contributo(Dec imponibile, Dec aliquota) {
    // Both operands are integers scaled by SCALA, so the product carries the scale twice; dividing
    // by SCALA * 100 removes one scale and the percentage together. 1234.56 at 0.80 gives 9.87648,
    // which becomes 9.88.
    return Dec::daScalato(core::dividiArrotondando(imponibile.scalato() * aliquota.scalato(),
                                                   Dec::SCALA * 100,
                                                   core::ModoArrotondamento::Vicino))
        .arrotondato(2);
}

}  // namespace

int fnIsQualificaSgravioCD5(char tipo, const char* categoria) {
    // Types C and D pass whatever the category, which may then be null; type 5 needs the category,
    // and a null one gives 0.
    if (tipo == 'C' || tipo == 'D') return 1;
    if (tipo != '5' || categoria == nullptr) return 0;
    return std::memcmp(categoria, "PA", 2) == 0 || std::memcmp(categoria, "PC", 2) == 0 ? 1 : 0;
}

int fnPostaM038(const char* parametri, const char* mtele, int anno, const char* dipendente,
                const char* busta, const char* nuovoConguaglio, const char* qualifica,
                const char* codice) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr || busta == nullptr ||
        nuovoConguaglio == nullptr || codice == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    if (pds::intero(busta, bu::BU_NUMERO) != 0) return 0;
    // A kind B payslip goes on directly, a kind A one only when no base payslip is found, which
    // keeps a month holding both from posting through each of them.
    if (genere != 'B' && !(genere == 'A' && fnEsisteBustaBaseAzienda(busta, azienda) == 0))
        return 0;

    const int numero = pds::intero(dipendente, dp::DIP_NUMERO);
    // `dipendente` supplies only the worker's number. The record of `anno` is the one used for the
    // end of the relationship and for the category of the summed payslips.
    std::vector<char> dipendenteAnno(LUNGHEZZA_RECORD, 0);
    if (lf::fnLAVAccessoAnagraficaDipendentiW32(dipendenteAnno.data(), anno, numero, lf::MODO_LEGGI,
                                                1) != 0)
        return 0;
    if (annoRun == 2023 && meseRun == 3 &&
        fnIsDataCessazioneAnteriorePeriodo(parametri, dipendenteAnno.data()) == 1)
        return 0;
    if (fnIsAgevolazioneDipc(anno, numero) != 1) return 0;
    std::vector<char> elemento(lf::LUNGHEZZA_ELEMENTO_SETTORE, 0);
    if (!qualificaInVigore(busta, nuovoConguaglio, elemento.data()) ||
        fnIsQualificaM038(elemento.data()) != 1)
        return 0;

    // Posted once over the three months.
    VoceDM10 voce;
    // Initialised before the checks because fnEsisteVoceDM10Periodo searches with it. The code is
    // passed separately there, as voce.Codice is filled only once the item is sure to be posted.
    sbInizializzaVoceDM10(&voce, parametri, mtele);
    // A March run looks in February and then in January, a February run only in January, and a
    // January run makes no such search.
    if (annoRun == 2023 && meseRun == 3 && fnEsisteVoceDM10Periodo(&voce, 2, 2023, codice) == 1)
        return 0;
    if (annoRun == 2023 && (meseRun == 2 || meseRun == 3) &&
        fnEsisteVoceDM10Periodo(&voce, 1, 2023, codice) == 1)
        return 0;

    Imponibili imponibili{dipendenteAnno.data(), Dec{}};
    const std::string percorso = fmt::format("/usr/pag/{:04d}/buste", azienda);
    // A negative result from the reader or a total of zero ends here, so no item with an empty
    // base is posted.
    if (lf::fnLAVFunzioneStandardLetturaBusteExW32(percorso.c_str(), anno, 1, numero, "ABCIL", 0,
                                                   12, ' ', 0, 0, fnSommaImponibiliQualificaSgravio,
                                                   &imponibili) < 0 ||
        imponibili.totale.zero())
        return 0;

    voce.RecordQualifica = qualifica;
    std::memcpy(voce.Codice, codice, sizeof voce.Codice);
    imponibili.totale.salva(voce.Imponibile, LUNGHEZZA_DEC);
    // One rate is applied to the whole total, even when the summed payslips had different
    // qualifications.
    contributo(imponibili.totale, pds::dec(elemento.data(), is::IS_ALIQUOTA_M038))
        .salva(voce.Importo, LUNGHEZZA_DEC);
    return fnPostaVoceDM10(&voce) > 0 ? 1 : 0;
}

}  // namespace kal::filing
