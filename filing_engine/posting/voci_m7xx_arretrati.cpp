#include "filing_engine/posting/voci_m7xx_arretrati.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/campi_record.hpp"
#include "filing_engine/archives/contratti_termine.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/posta_dm10.hpp"
#include "filing_engine/posting/voce_dm10.hpp"
#include "filing_engine/posting/voci_m7xx_busta.hpp"
#include "filing_engine/run/arrotondamento_valuta.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"

namespace kal::filing {

namespace {
namespace dp = pds::dip;
using core::Dec;

// Payslip: key letter 0, year 1, employee 3, month 5, kind 7, number 8; hiring date 1540 (base
// and additional payslips) or 12 (others); period 1969-1973 or date 131.
constexpr int BU_ANNO = 1;
constexpr int BU_DIPENDENTE = 3;
constexpr int BU_MESE = 5;
constexpr int BU_GENERE = 7;
constexpr int BU_NUMERO = 8;
constexpr int BU_DATA_ALTRE = 12;
constexpr int BU_DATA_ALTRE_BUSTE = 131;
constexpr int BU_DATA_RAPPORTO = 1540;
constexpr int BU_PERIODO_INIZIO = 1969;
constexpr int BU_PERIODO_FINE = 1973;
// Stored renewal entries of the employee's C data.
constexpr int DC_CONTEGGIO = 1141;
constexpr int DC_IMPONIBILE = 1151;
constexpr int DC_ALIQUOTA = 1186;
constexpr int DC_GIORNI = 1221;
constexpr int DC_ORE = 1231;
constexpr int VOCI_DIPC = 5;
// Fixed-term contract detail.
constexpr int TD_TIPO = 4;
constexpr int TD_NUMERO = 5;
constexpr int TD_INIZIO = 7;
constexpr int TD_FINE = 11;
constexpr int TD_ALIQUOTA = 17;
// Employees and supplementary data outside the contribution.
constexpr int DIP_ESCLUSO = 1982;
constexpr int DA_ESCLUSO_T = 295;
constexpr int DA_ESCLUSO_5 = 793;

int32_t data(int anno, int mese, int giorno) {
    return core::numeroGiorno(anno, mese, giorno);
}
// The months of the arrears: July 2018 to August 2019; the renewals count from 14 July 2018.
const int32_t INIZIO_ARRETRATI = data(2018, 7, 1);
const int32_t FINE_ARRETRATI = data(2019, 8, 31);
const int32_t INIZIO_RINNOVI = data(2018, 7, 14);

bool bustaBaseOAggiuntiva(const char* busta) {
    return busta[BU_GENERE] == 'A' || busta[BU_GENERE] == 'B';
}
}  // namespace

int fnVociM7XXPeriodo(const char* parametri, const char* mtele, const char* dipendente,
                      const char* supplementare, int primaData, int ultimaData, int conteggio,
                      const char* aliquota, int* dataPeriodo) {
    if (primaData > FINE_ARRETRATI || ultimaData < INIZIO_ARRETRATI || ultimaData < primaData)
        return 0;
    const std::string nome = fmt::format("/usr/pag/{:04d}/buste", aziendaParametri(parametri));
    isam::ArchivioAperto buste(nome, 'r', 'm');
    if (!buste) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", buste.errore(), nome);
        return -1;
    }
    const int numero = campi::intero(dipendente, dp::DIP_NUMERO.offset);
    const core::DataCivile prima = core::dataDaNumero(primaData);
    const core::DataCivile ultima = core::dataDaNumero(std::min(ultimaData, FINE_ARRETRATI));
    std::vector<char> b(static_cast<std::size_t>(buste.lunghezzaRecord()), ' ');
    const std::span<char> busta(b.data(), b.size());
    int esito = 0;
    for (int anno = std::max(prima.anno, 2018); anno <= ultima.anno; ++anno) {
        int primoMese = anno == prima.anno ? prima.mese : 1;
        if (anno == 2018) primoMese = std::max(primoMese, 7);
        const int ultimoMese = anno == ultima.anno ? ultima.mese : 12;
        b[0] = 'B';
        core::salvaInt16(b.data() + BU_ANNO, static_cast<int16_t>(anno));
        core::salvaInt16(b.data() + BU_DIPENDENTE, static_cast<int16_t>(numero));
        core::salvaInt16(b.data() + BU_MESE, static_cast<int16_t>(primoMese));
        b[BU_GENERE] = 'A';
        core::salvaInt16(b.data() + BU_NUMERO, 0);
        for (int rc = buste.leggiDaChiave(busta); rc == 0; rc = buste.leggiSuccessivo(busta)) {
            if (b[0] != 'B' || campi::intero(b.data(), BU_ANNO) != anno ||
                campi::intero(b.data(), BU_DIPENDENTE) != numero ||
                campi::intero(b.data(), BU_MESE) > ultimoMese)
                break;
            const bool baseOAggiuntiva = bustaBaseOAggiuntiva(b.data());
            const bool nelPeriodo =
                baseOAggiuntiva
                    ? core::caricaInt32(b.data() + BU_PERIODO_INIZIO) <= ultimaData &&
                          core::caricaInt32(b.data() + BU_PERIODO_FINE) >= primaData
                    : core::caricaInt32(b.data() + BU_DATA_ALTRE_BUSTE) >= primaData &&
                          core::caricaInt32(b.data() + BU_DATA_ALTRE_BUSTE) <= ultimaData;
            if (!nelPeriodo) continue;
            if (dataPeriodo != nullptr) {
                const int32_t dataBusta = core::caricaInt32(
                    b.data() + (baseOAggiuntiva ? BU_DATA_RAPPORTO : BU_DATA_ALTRE));
                if (*dataPeriodo == 0)
                    *dataPeriodo = dataBusta;
                else if (dataBusta != *dataPeriodo)
                    continue;
            }
            if (fnPostaVoceM7XXBusta(parametri, mtele, dipendente, supplementare, b.data(),
                                     conteggio, aliquota, nullptr) > 0)
                esito = 1;
        }
    }
    return esito;
}

int fnPostaVoceM7XXDipc(const char* parametri, const char* mtele, const char* dipc, int voce) {
    if (dipc == nullptr || voce < 0 || voce >= VOCI_DIPC) return 0;
    const int conteggio = campi::intero(dipc, DC_CONTEGGIO + 2 * voce);
    const Dec imponibile = campi::decimale(dipc, DC_IMPONIBILE + 7 * voce);
    const Dec aliquota = campi::decimale(dipc, DC_ALIQUOTA + 7 * voce);
    const int giorni = campi::intero(dipc, DC_GIORNI + 2 * voce);
    VoceDM10 v;
    std::memset(&v, 0, sizeof v);
    sbInizializzaVoceDM10(&v, parametri, mtele);
    std::memcpy(v.Codice, "M7XX", 4);
    if (fnLeggiTabellaCodiceDM10(&v, v.RecordCodice) == 0) return 0;
    Dec importo;
    if (!aliquota.zero())
        importo = arrotondatoValuta(
            Dec::dividi(imponibile * (aliquota * Dec::daIntero(conteggio)), Dec::daIntero(100)));
    if (giorni != 0) {
        v.Giorni = static_cast<int16_t>(giorni);
        v.Qualificatore = 'G';
    } else {
        campi::decimale(dipc, DC_ORE + 7 * voce).salva(v.Ore, 7);
        v.Qualificatore = 'H';
    }
    if (conteggio == 0 || importo.zero()) return 0;
    imponibile.salva(v.Imponibile, 7);
    importo.salva(v.Importo, 7);
    v.Conteggio = conteggio;
    return fnPostaVoceDM10(&v) > 0 ? 1 : 0;
}

namespace {
struct Dettagli {
    const char* parametri;
    const char* mtele;
    const char* dipendente;
    const char* supplementare;
    int conteggio = 0;
    int esito = 0;
};

// One fixed-term contract detail: the count starts with the first renewal on or after 14 July
// 2018; an extension starting within a month counts from the next month.
int fnM7XX_DettaglioContratto(const char* dettaglio, void* dati) {
    auto* d = static_cast<Dettagli*>(dati);
    int32_t inizio = core::caricaInt32(dettaglio + TD_INIZIO);
    const int32_t fine = core::caricaInt32(dettaglio + TD_FINE);
    if (dettaglio[TD_TIPO] == 'R' && d->conteggio == 0 && inizio >= INIZIO_RINNOVI)
        d->conteggio = campi::intero(dettaglio, TD_NUMERO);
    if (d->conteggio < 1) return 1;
    if (dettaglio[TD_TIPO] == 'P') {
        const core::DataCivile g = core::dataDaNumero(inizio);
        if (g.giorno > 1)
            inizio = g.mese == 12 ? data(g.anno + 1, 1, 1) : data(g.anno, g.mese + 1, 1);
    }
    if (fine < inizio) return 1;
    if (fnVociM7XXPeriodo(d->parametri, d->mtele, d->dipendente, d->supplementare, inizio, fine,
                          d->conteggio, dettaglio + TD_ALIQUOTA, nullptr) > 0)
        d->esito = 1;
    return 1;
}
}  // namespace

int fnVociM7XXArretrati(const char* parametri, const char* mtele, const char* dipendente,
                        const char* supplementare) {
    if (parametri == nullptr || mtele == nullptr || dipendente == nullptr) return 0;
    if (dipendente[DIP_ESCLUSO] == 'S' || dipendente[dp::DIP_CLASSE_LAVORATORE.offset] == '6')
        return 0;
    if (supplementare != nullptr &&
        (supplementare[DA_ESCLUSO_T] == 'T' || supplementare[DA_ESCLUSO_5] == '5'))
        return 0;
    const int azienda = aziendaParametri(parametri);
    const int anno = annoParametri(parametri);
    const int numero = campi::intero(dipendente, dp::DIP_NUMERO.offset);
    int esito = 0;

    // The renewal entries stored in the employee's C data of the year.
    std::vector<char> dipc(labor::files::LUNGHEZZA_RECORD_DIPC, '\0');
    const std::string percorsoDipc = fmt::format("/usr/pag/{:04d}/dipc", azienda);
    if (labor::files::fnLAVAccessoDatiSupplementariDipcDipendentiExW32(
            percorsoDipc.c_str(), dipc.data(), anno, numero, labor::files::MODO_LEGGI_ESTESO, 0) ==
        0) {
        for (int voce = 0; voce < VOCI_DIPC; ++voce)
            if (campi::intero(dipc.data(), DC_CONTEGGIO + 2 * voce) != 0 &&
                fnPostaVoceM7XXDipc(parametri, mtele, dipc.data(), voce) > 0)
                esito = 1;
    }

    // The fixed-term contract details of the year.
    Dettagli d{parametri, mtele, dipendente, supplementare};
    if (fnScorriDipTpDet(azienda, numero, anno, fnM7XX_DettaglioContratto, &d) < 0) return -1;
    if (d.esito > 0) esito = 1;
    return esito;
}

}  // namespace kal::filing
