#include "filing_engine/posting/voci_m7xx_busta.hpp"

#include <cstring>
#include <vector>

#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/classificazioni.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/employees/anagrafica_dipendente.hpp"
#include "filing_engine/employees/verifiche_lavoratore.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_singole.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "filing_engine/run/parametri_mensilizzazione.hpp"
#include "platform/base/arrotondamento.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
using core::Dec;

constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;

// Payslip.
constexpr int BU_GENERE = 7;
constexpr int BU_FLAG_DENUNCIA = 12;
constexpr int BU_CONTEGGIO = 129;
constexpr int BU_IMPORTO = 165;
constexpr int BU_IMPONIBILE = 437;
constexpr int BU_QUALIFICA = 571;
constexpr int BU_IMPONIBILE_AB = 698;
constexpr int BU_ORE = 1482;
constexpr int BU_QUALIFICA_AB = 1747;
// Other data 'D' and new-adjustment data 'E' of base and additional payslips.
constexpr int AD_GIORNI = 424;
constexpr int AD_ORE = 1664;
constexpr int NC_CONTEGGIO = 61;
constexpr int NC_GIORNI = 166;
constexpr int NC_IMPORTO = 264;
constexpr int NC_ORE = 662;
// Worker master and qualification.
constexpr int DIP_FLAG_SPETTACOLO_1 = 530;
constexpr int DIP_FLAG_SPETTACOLO_2 = 1831;
constexpr int QU_PERCENTUALE_RIDUZIONE = 121;

bool bustaBaseOAggiuntiva(const char* busta) {
    return busta[BU_GENERE] == 'A' || busta[BU_GENERE] == 'B';
}

bool leggiQualifica(int qualifica, std::vector<char>& record) {
    return labor::svc4::LeggiArchivioLire_Euro(qualifica, 1, CODICE_TABELLA_QUALIFICHE,
                                               "/usr/pag/base/tabqu", record.data(), 1) == 1;
}

// The rate of the item: reduced by the qualification's percentage (not for the worker code
// "SP"), halved under the July 2013 grant, rounded to four decimals, times the count.
Dec aliquotaVoce(const char* parametri, const char* dipendente, const char* supplementare,
                 const char* qualifica, const char* aliquota, int conteggio) {
    Dec r = campi::decimale(aliquota, 0);
    const Dec p = campi::decimale(qualifica, QU_PERCENTUALE_RIDUZIONE);
    if (std::memcmp(dipendente + dp::DIP_CATEGORIA.offset, "SP", 2) != 0 && !p.zero())
        r = r - Dec::dividi(r * p, Dec::daIntero(100));
    if (fnIsFlagAttivoDaLuglio2013(parametri, supplementare)) r = Dec::dividi(r, Dec::daIntero(2));
    char campo[7];
    r.salva(campo, 7);
    base::KalArrot(campo, 0, 4, 7, 4, base::ARROTONDA_VICINO);
    return Dec::carica(campo, 7) * Dec::daIntero(conteggio);
}
}  // namespace

int fnPostaVoceM7XXBusta(const char* parametri, const char* mtele, const char* dipendente,
                         const char* supplementare, const char* busta, int conteggio,
                         const char* aliquota, int* postata) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr || busta == nullptr)
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);

    // The item goes to the employee code of the worker's master record of the year.
    std::vector<char> parametriVoce(parametri, parametri + LUNGHEZZA_PARAMETRI);
    std::vector<char> anagrafica(LUNGHEZZA_RECORD, '\0');
    if (fnLeggiAnagraficaDipendente(azienda, anno, dipendente + dp::DIP_CODICE_LAVORATORE.offset,
                                    anagrafica.data()) == 1) {
        const int numero = campi::intero(anagrafica.data(), dp::DIP_NUMERO.offset);
        if (numero != core::caricaInt16(parametri + PAR_DIPENDENTE))
            core::salvaInt16(parametriVoce.data() + PAR_DIPENDENTE, static_cast<int16_t>(numero));
    }
    VoceDM10 voce;
    std::memset(&voce, 0, sizeof voce);
    sbInizializzaVoceDM10(&voce, parametriVoce.data(), mtele);
    std::memcpy(voce.Codice, "M7XX", 4);

    std::vector<char> qualifica(LUNGHEZZA_RECORD, '\0');
    Dec imponibile, importo;
    if (bustaBaseOAggiuntiva(busta)) {
        std::vector<char> altriDati(LUNGHEZZA_RECORD, '\0');
        std::vector<char> conguaglio(LUNGHEZZA_RECORD, '\0');
        using namespace labor::files;
        if (fnLAVAccessoAltriDatiBustaWithPathNameW32(busta, altriDati.data(), MODO_LEGGI, azienda,
                                                      0) != 0 ||
            fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, conguaglio.data(), MODO_LEGGI,
                                                           azienda, 0) != 0 ||
            !leggiQualifica(campi::intero(busta, BU_QUALIFICA_AB), qualifica))
            return 0;
        if (conteggio == 0) conteggio = campi::intero(conguaglio.data(), NC_CONTEGGIO);
        const bool daConguaglio =
            fnIsTipoLavoratoreSportSpettacolo(mtele) &&
            (anno > 2015 || (anno == 2015 && meseParametri(parametri) >= 11)) &&
            dipendente[DIP_FLAG_SPETTACOLO_1] != 'S' && dipendente[DIP_FLAG_SPETTACOLO_2] != 'S';
        const char* giorniOre = daConguaglio ? conguaglio.data() : altriDati.data();
        voce.Giorni = static_cast<int16_t>(
            voce.Giorni + campi::intero(giorniOre, daConguaglio ? NC_GIORNI : AD_GIORNI));
        (Dec::carica(voce.Ore, 7) + campi::decimale(giorniOre, daConguaglio ? NC_ORE : AD_ORE))
            .salva(voce.Ore, 7);
        imponibile = campi::decimale(busta, BU_IMPONIBILE_AB);
        importo = campi::decimale(conguaglio.data(), NC_IMPORTO);
        voce.Qualificatore = fnIsBustaPartTime(dipendente, busta) ? 'H' : 'G';
    } else {
        if (!leggiQualifica(campi::intero(busta, BU_QUALIFICA), qualifica)) return 0;
        if (conteggio == 0) conteggio = campi::intero(busta, BU_CONTEGGIO);
        imponibile = campi::decimale(busta, BU_IMPONIBILE);
        importo = campi::decimale(busta, BU_IMPORTO);
        voce.Qualificatore = campi::decimale(busta, BU_ORE).zero() ? 'G' : 'H';
    }
    voce.RecordQualifica = qualifica.data();
    if (aliquota != nullptr) {
        const Dec r = aliquotaVoce(parametri, dipendente, supplementare, qualifica.data(), aliquota,
                                   conteggio);
        importo = arrotondatoValuta(Dec::dividi(imponibile * r, Dec::daIntero(100)));
    }
    // The code's table is looked up only for a payslip that has a renewal to declare.
    if (conteggio == 0 || importo.zero()) return 0;
    if (fnLeggiTabellaCodiceDM10(&voce, voce.RecordCodice) == 0) return 0;
    imponibile.salva(voce.Imponibile, 7);
    importo.salva(voce.Importo, 7);
    voce.Conteggio = conteggio;
    if (fnPostaVoceDM10(&voce) < 0) return -1;
    if (postata != nullptr) *postata = 1;
    return 1;
}

namespace {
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
    if (m->modo == 0 && busta[BU_GENERE] == 'A' && busta[BU_FLAG_DENUNCIA] == 'N') return 1;
    const int rc = fnPostaVoceM7XXBusta(m->parametri, m->mtele, m->dipendente, m->supplementare,
                                        busta, 0, nullptr, nullptr);
    if (rc > 0) m->esito = 1;
    return 1;
}
}  // namespace

int fnVociM7XXMese(const char* parametri, const char* mtele, const char* dipendente,
                   const char* supplementare, const char* busta, int modo) {
    if (modo > 0)
        return fnPostaVoceM7XXBusta(parametri, mtele, dipendente, supplementare, busta, 0, nullptr,
                                    nullptr) > 0
                   ? 1
                   : 0;
    const int anno = core::caricaInt16(mtele + 4);
    const int mese = core::caricaInt16(mtele + 2);
    BusteMese m{parametri, mtele, dipendente, supplementare, modo};
    if (labor::files::fnLAVFunzioneStandardLetturaBusteW32(
            anno, mese, campi::intero(dipendente, dp::DIP_NUMERO.offset),
            modo == 0 ? "ACIL" : "ABCIL", 0, mese, ' ', 0, 0, fnM7XX_Busta, &m) < 0)
        return -1;
    return m.esito;
}

}  // namespace kal::filing
