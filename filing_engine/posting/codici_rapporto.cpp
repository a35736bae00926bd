#include "filing_engine/posting/codici_rapporto.hpp"
#include "filing_engine/posting/tipi_contribuzione_esonero.hpp"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/posting/mappatura_busta.hpp"
#include "filing_engine/posting/ricerca_record_mese.hpp"
#include "filing_engine/posting/verifiche_lavoratore.hpp"
#include "platform/base/campi.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/svc5.hpp"

namespace kal::filing {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace tq = pds::tabqu;

constexpr int LUNGHEZZA_BUSTA = 2048;
// Years searched for the current relationship: the given year and the 98 before it.
constexpr int ANNI_RICERCA = 99;

// The payroll archive of the current company folder, read-only; an open failure is shown.
struct ArchivioBuste {
    isam::ArchivioAperto archivio{"buste", 'r', 'm'};
    std::vector<char> r;

    ArchivioBuste() {
        if (!archivio) {
            char testo[128];
            std::snprintf(testo, sizeof testo, "Errore <%d> in apertura archivio: buste",
                          archivio.errore());
            base::errdisp(99, testo);
            return;
        }
        r.assign(static_cast<std::size_t>(archivio.lunghezzaRecord()), 0);
    }
    explicit operator bool() const { return static_cast<bool>(archivio); }

    // Positions at 'B', year, employee, month, kind A, number 0 and reads the first payslip at or
    // after it; false at the end of the archive.
    bool posiziona(int anno, int dipendente, int mese) {
        std::fill(r.begin(), r.end(), 0);
        pds::setLettera(r, bu::BU_TIPO, 'B');
        pds::setIntero(r.data(), bu::BU_ANNO, anno);
        pds::setIntero(r.data(), bu::BU_DIPENDENTE, dipendente);
        pds::setIntero(r.data(), bu::BU_MESE, mese);
        pds::setLettera(r, bu::BU_GENERE, 'A');
        esito = archivio.leggiDaChiave(r);
        return esito == 0;
    }
    bool successivo() {
        esito = archivio.leggiSuccessivo(r);
        return esito == 0;
    }
    // Whether the last read already answered posiziona(anno, dipendente, mese), when every payslip
    // it passed over lies before that key: it stopped at the end of the archive, or at a payslip
    // at or after the key in the archive's order (kind, year, employee, month, kind of payslip,
    // number).
    bool giaPosizionato(int anno, int dipendente, int mese) const {
        if (esito == isam::ENOREC || esito == isam::ENOCURR) return true;
        if (esito != 0) return false;
        const auto t = static_cast<unsigned char>(tipo());
        if (t != 'B') return t > 'B';
        const auto g = static_cast<unsigned char>(genere());
        const int numero = pds::intero(r.data(), bu::BU_NUMERO);
        return std::tuple(this->anno(), this->dipendente(), this->mese(), g, numero) >=
               std::tuple(anno, dipendente, mese, static_cast<unsigned char>('A'), 0);
    }
    int esito = 0;
    int anno() const { return pds::intero(r.data(), bu::BU_ANNO); }
    int mese() const { return pds::intero(r.data(), bu::BU_MESE); }
    int dipendente() const { return pds::intero(r.data(), bu::BU_DIPENDENTE); }
    char tipo() const { return pds::lettera(r, bu::BU_TIPO); }
    char genere() const { return pds::lettera(r, bu::BU_GENERE); }
    void copiaIn(char* busta) const {
        std::memcpy(busta, r.data(), std::min<std::size_t>(r.size(), LUNGHEZZA_BUSTA));
    }
};

// Read modes of the qualification table: the dated version of the period, or the plain record.
constexpr int LETTURA_QUALIFICA_PERIODO = 3;
constexpr int LETTURA_QUALIFICA = 1;
constexpr int ANNO_REGOLE_APPRENDISTI = 2012;

bool letteraEventoRapporto(char lettera) {
    return std::strchr("ABCESZ", lettera) != nullptr && lettera != '\0';
}

}  // namespace

int fnLeggiQualificaPeriodo(const char* busta, const char* nuovoConguaglio, char* recordQualifica) {
    std::memcpy(pds::posto(recordQualifica, tq::TQ_DATA_PERIODO), pds::posto(busta, bu::BU_DATA),
                tq::TQ_DATA_PERIODO.lunghezza);
    int modo = LETTURA_QUALIFICA;
    if (nuovoConguaglio != nullptr) {
        std::memcpy(pds::posto(recordQualifica, tq::TQ_NC_SETTORE),
                    pds::posto(nuovoConguaglio, ab::AB_NC_SETTORE), tq::TQ_NC_SETTORE.lunghezza);
        std::memcpy(pds::posto(recordQualifica, tq::TQ_NC_FASCIA),
                    pds::posto(nuovoConguaglio, ab::AB_NC_FASCIA), tq::TQ_NC_FASCIA.lunghezza);
        modo = LETTURA_QUALIFICA_PERIODO;
    }
    return fnLeggiQualifica(pds::intero(busta, bu::BU_QUALIFICA), modo, recordQualifica);
}

namespace {

bool tipoTra(const char* tipo, std::initializer_list<const char*> codici) {
    for (const char* c : codici)
        if (std::memcmp(tipo, c, 2) == 0) return true;
    return false;
}

}  // namespace

char fnCodificaTipoRapportoPT_FT(const char* busta, const char* dipendente, int azienda) {
    char codice = pds::lettera(busta, bu::BU_PART_TIME);
    if (codice == 'P') {
        const char tipo = pds::lettera(dipendente, pds::dip::DIP_PART_TIME_TIPO);
        if (tipo == 'M' || tipo == 'V') codice = tipo;
    }
    if (codice == 'F') return codice;
    // Contribution types of work that counts as full time whatever the payslip says.
    char tipo[2];
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, azienda, 0, 0) < 1) return codice;
    return tipoTra(tipo, {"G0", "G1", "H0", "H1"}) ? 'F' : codice;
}

namespace {

thread_local MemoriaRapportoBusta* memoriaRapporto = nullptr;

char codificaTipoRapportoInd_Det(int azienda, int anno, const char* dipendente,
                                 const char* datiSupplementari, const char* busta,
                                 const char* nuovoConguaglio) {
    namespace lf = labor::files;
    char risultato = ' ';
    std::vector<char> conguaglio;
    const char* nc = nuovoConguaglio;
    if (nc == nullptr) {
        conguaglio.assign(lf::LUNGHEZZA_RECORD_BUSTA, 0);
        int rc = -1;
        if (azienda >= 1)
            rc = lf::fnLAVAccessoDatiNuovoConguaglioWithPathNameW32(busta, conguaglio.data(),
                                                                    lf::MODO_LEGGI, azienda, 0);
        if (rc != 0)
            rc =
                lf::fnLAVAccessoDatiNuovoConguaglioW32(busta, conguaglio.data(), lf::MODO_LEGGI, 0);
        if (rc == 0) nc = conguaglio.data();
    }
    std::vector<char> qualifica(LUNGHEZZA_QUALIFICA, ' ');
    if (fnLeggiQualificaPeriodo(busta, nc, qualifica.data()) > 0)
        *pds::posto(qualifica.data(), tq::TQ_TIPO_LAVORATORE) =
            fnCodiceTipoQualifica(nc, datiSupplementari, qualifica.data());
    char tipo[2];
    if (labor::svc5::fnLeggiTipoContribuzioneW32(busta, 2, tipo, azienda, 0, 0) >= 1) {
        if (*pds::posto(qualifica.data(), tq::TQ_TIPO_LAVORATORE) != 'Z') {
            risultato = pds::lettera(busta, bu::BU_CATEGORIA);
            // An open-ended relationship under an exemption's contribution type or a fixed-term
            // qualification code is declared fixed-term; type "88" makes it seasonal.
            if (risultato == 'I') {
                if (fnTipoContribuzioneEsonero(tipo) == 1 ||
                    fnQualificaTipoD(qualifica.data(), tipo) == 1)
                    risultato = 'D';
                else if (std::memcmp(tipo, "88", 2) == 0)
                    risultato = 'S';
            }
        }
        if (tipoTra(tipo, {"G0", "G1"})) risultato = 'I';
        if (tipoTra(tipo, {"H0", "H1"})) risultato = 'D';
    }
    if (nc != nullptr && anno > ANNO_REGOLE_APPRENDISTI) {
        if (pds::lettera(dipendente, pds::dip::DIP_CLASSE_LAVORATORE) == '6' ||
            pds::inizia(nc, ab::AB_TIPO_CONTRIBUZIONE, "82"))
            risultato = 'A';
        const char codice = *pds::posto(nc, ab::AB_CODICE_RAPPORTO);
        if (codice != ' ' && codice != '\0') return codice;
    }
    return risultato;
}

}  // namespace

MemoriaRapportoBusta::MemoriaRapportoBusta(const char* busta, const char* nuovoConguaglio)
    : busta_(busta), nuovoConguaglio_(nuovoConguaglio), precedente_(memoriaRapporto) {
    memoriaRapporto = this;
}

MemoriaRapportoBusta::~MemoriaRapportoBusta() {
    memoriaRapporto = precedente_;
}

MemoriaRapportoBusta* MemoriaRapportoBusta::attiva() {
    return memoriaRapporto;
}

// Besides the payslip and its new adjustment data (and the tables read from them), the code reads
// the employee's worker class and the further data's worker kind.
char MemoriaRapportoBusta::trova(int azienda, int anno, const char* dipendente,
                                 const char* datiSupplementari, const char* busta,
                                 const char* nuovoConguaglio) const {
    if (!piena_ || busta != busta_ || nuovoConguaglio != nuovoConguaglio_ || azienda != azienda_ ||
        anno != anno_ || (datiSupplementari != nullptr) != conSupplementari_)
        return '\0';
    if (pds::lettera(dipendente, pds::dip::DIP_CLASSE_LAVORATORE) != classeLavoratore_) return '\0';
    if (conSupplementari_ &&
        pds::lettera(datiSupplementari, pds::dipa::DA_TIPO_LAVORATORE) != tipoLavoratore_)
        return '\0';
    if (std::memcmp(busta, bustaLetta_.data(), bustaLetta_.size()) != 0 ||
        std::memcmp(nuovoConguaglio, conguaglioLetto_.data(), conguaglioLetto_.size()) != 0)
        return '\0';
    return codice_;
}

void MemoriaRapportoBusta::ricorda(int azienda, int anno, const char* dipendente,
                                   const char* datiSupplementari, const char* busta,
                                   const char* nuovoConguaglio, char codice) {
    if (busta != busta_ || nuovoConguaglio != nuovoConguaglio_ || codice == '\0') return;
    piena_ = true;
    azienda_ = azienda;
    anno_ = anno;
    classeLavoratore_ = pds::lettera(dipendente, pds::dip::DIP_CLASSE_LAVORATORE);
    conSupplementari_ = datiSupplementari != nullptr;
    tipoLavoratore_ =
        conSupplementari_ ? pds::lettera(datiSupplementari, pds::dipa::DA_TIPO_LAVORATORE) : 0;
    bustaLetta_.assign(busta, busta + bu::tracciato.lunghezza);
    conguaglioLetto_.assign(nuovoConguaglio, nuovoConguaglio + ab::tracciato.lunghezza);
    codice_ = codice;
}

char fnCodificaTipoRapportoInd_Det(int azienda, int anno, const char* dipendente,
                                   const char* datiSupplementari, const char* busta,
                                   const char* nuovoConguaglio) {
    MemoriaRapportoBusta* memoria = nuovoConguaglio != nullptr && dipendente != nullptr
                                        ? MemoriaRapportoBusta::attiva()
                                        : nullptr;
    if (memoria != nullptr) {
        const char noto =
            memoria->trova(azienda, anno, dipendente, datiSupplementari, busta, nuovoConguaglio);
        if (noto != '\0') return noto;
    }
    const char codice = codificaTipoRapportoInd_Det(azienda, anno, dipendente, datiSupplementari,
                                                    busta, nuovoConguaglio);
    if (memoria != nullptr)
        memoria->ricorda(azienda, anno, dipendente, datiSupplementari, busta, nuovoConguaglio,
                         codice);
    return codice;
}

int fnCercaUltimaBustaRapportoCorrente(const char* parametri, const char* dipendente, int anno,
                                       char* busta) {
    ArchivioBuste buste;
    if (!buste) return -1;
    const int numero = pds::intero(dipendente, pds::dip::DIP_NUMERO);
    const int32_t assunzione = pds::data(dipendente, pds::dip::DIP_DATA_ASSUNZIONE);
    const int annoRun = annoParametri(parametri), meseRun = meseParametri(parametri);
    for (int y = anno; y > anno - ANNI_RICERCA; --y) {
        for (bool ok = buste.posiziona(y, numero, 0); ok; ok = buste.successivo()) {
            if (buste.tipo() != 'B' || buste.anno() != y || buste.dipendente() != numero) break;
            if (y == annoRun && buste.mese() > meseRun) break;
            const char* r = buste.r.data();
            if (buste.genere() != 'A' && buste.genere() != 'B') continue;
            if (fnHaPosizioneINPSBusta(r) == 0) continue;
            if (fnIsPosizioneINPSBustaDiversa(parametri, r) != 0) continue;
            if (pds::data(r, bu::BU_DATA_ASSUNZIONE) != assunzione) continue;
            if (labor::svc5::fnLicenziamentoRapportoCorrenteW32(dipendente, r) == 0 &&
                pds::lettera(r, bu::BU_STATO_RAPPORTO) != '5')
                continue;
            if (busta != nullptr) buste.copiaIn(busta);
            return 1;
        }
    }
    return 0;
}

int fnLeggiEventoBustaMesePrecedente(const char* busta, char* lettera, int32_t* primaData,
                                     int32_t* secondaData) {
    *lettera = ' ';
    *primaData = 0;
    *secondaData = 0;
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    int mesePrecedente = 0, annoPrecedente = 0;
    sbMeseAnnoPrecedente(mese, anno, &mesePrecedente, &annoPrecedente);

    ArchivioBuste buste;
    if (!buste) return -1;
    int trovato = 0;
    // The previous month and the payslip's own month, each from its own key: in January the two
    // months lie in different years, and the payslips of other employees lie between them.
    // The walk of the previous month stops at the first payslip after it: when that is at or
    // after the key of the own month, it is where the second walk starts.
    const int periodi[2][2] = {{annoPrecedente, mesePrecedente}, {anno, mese}};
    bool primo = true;
    for (const auto& periodo : periodi) {
        const bool giaLetto = !primo && periodi[0][0] * 100 + periodi[0][1] < anno * 100 + mese &&
                              buste.giaPosizionato(periodo[0], dipendente, periodo[1]);
        primo = false;
        for (bool ok = giaLetto ? buste.esito == 0
                                : buste.posiziona(periodo[0], dipendente, periodo[1]);
             ok; ok = buste.successivo()) {
            if (buste.tipo() != 'B' || buste.dipendente() != dipendente) break;
            if (buste.anno() * 100 + buste.mese() > anno * 100 + mese) break;
            // Only the payslips of this month: the next period has its own pass.
            if (buste.anno() != periodo[0] || buste.mese() != periodo[1]) break;
            const char* r = buste.r.data();
            if (buste.genere() != 'A' && buste.genere() != 'B') continue;
            if (!letteraEventoRapporto(pds::lettera(r, bu::BU_LETTERA_EVENTO))) continue;
            *lettera = pds::lettera(r, bu::BU_LETTERA_EVENTO);
            *primaData = pds::data(r, bu::BU_DATA_EVENTO);
            *secondaData = pds::data(r, bu::BU_DATA_EVENTO_2);
            trovato = 1;
        }
    }
    return trovato;
}

void fnCodiceEventoRapporto(char lettera, char* destinazione) {
    switch (lettera) {
        case 'A':
        case 'B':
        case 'C':
        case 'Z':
            std::memcpy(destinazione, "3 ", 2);
            break;
        case 'E':
            std::memcpy(destinazione, "3E", 2);
            break;
        case 'S':
            std::memcpy(destinazione, "3S", 2);
            break;
        default:
            break;
    }
}

void sbCopiaCodiceCessazione(const char* origine, char* destinazione) {
    std::memcpy(destinazione, origine, 2);
}

}  // namespace kal::filing
