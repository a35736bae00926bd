#include "filing_engine/calendar/calendario_giornaliero.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/parametri_denuncia.hpp"
#include "filing_engine/archives/periodo.hpp"
#include "filing_engine/calendar/calendario.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;

constexpr int LUNGHEZZA = cg::LUNGHEZZA_RECORD;
// Key bytes copied from the worker's declaration record: month to pay-data number.
constexpr int CHIAVE_DA = 2;
constexpr int CHIAVE_A = 36;
constexpr int GIORNO = 36;
constexpr int ANNO_RIF = 38;
constexpr int MESE_RIF = 40;
constexpr int NOME_GIORNO = 42;
constexpr int LAVORATO = 52;
constexpr int TIPO_COPERTURA = 158;
constexpr int LUNGHEZZA_CODICE = 3;
// Offsets of the key fields a copy into the previous month takes from its target.
constexpr int MESE = 2;
constexpr int ANNO = 4;
constexpr int POSIZIONE = 6;
constexpr int LUNGHEZZA_POSIZIONE_CG = 10;
constexpr int PROGRESSIVO = 32;
constexpr int DATI_RETRIBUTIVI = 34;
// Dates of the payslip: hiring and end of the relationship.
constexpr int BUSTA_ASSUNZIONE = 1540;
constexpr int BUSTA_CESSAZIONE = 1765;

const char* codiceSlot(const char* giorno, int k) {
    return giorno + cg::INIZIO_EVENTI + cg::PASSO_EVENTO * k;
}

bool slotLibero(const char* giorno, int k) {
    const char* c = codiceSlot(giorno, k);
    for (int i = 0; i < LUNGHEZZA_CODICE; ++i)
        if (c[i] != ' ' && c[i] != '\0') return false;
    return true;
}

// Family, kind and key bytes 2 to 35 equal.
bool stessaChiave(const char* a, const char* b) {
    return a[0] == b[0] && a[1] == b[1] &&
           std::memcmp(a + CHIAVE_DA, b + CHIAVE_DA, CHIAVE_A - CHIAVE_DA) == 0;
}

// An archive handle closed on every way out.
class Archivio {
  public:
    explicit Archivio(int fd) : fd_(fd) {}
    ~Archivio() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    Archivio(const Archivio&) = delete;
    Archivio& operator=(const Archivio&) = delete;
    int fd() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

int fnLeggiRecordGiornoTeleCg(int fd, char* giorno, const char* chiave, int numeroGiorno,
                              char famiglia) {
    if (giorno == nullptr || chiave == nullptr) return -1;
    giorno[0] = famiglia;
    giorno[1] = chiave[1];
    std::memcpy(giorno + CHIAVE_DA, chiave + CHIAVE_DA, CHIAVE_A - CHIAVE_DA);
    isam::stint(numeroGiorno, giorno + GIORNO);
    return isam::isamrk(fd, giorno, 0);
}

int fnGiornoTeleCgHaCodice(const char* giorno, const char* codice) {
    if (giorno == nullptr || codice == nullptr) return 0;
    for (int k = 0; k < cg::NUMERO_EVENTI; ++k)
        if (std::memcmp(codiceSlot(giorno, k), codice, LUNGHEZZA_CODICE) == 0) return 1;
    return 0;
}

int fnGiornoTeleCgHaEventi(const char* giorno) {
    if (giorno == nullptr) return 0;
    for (int k = 0; k < cg::NUMERO_EVENTI; ++k)
        if (!slotLibero(giorno, k)) return 1;
    return 0;
}

int fnPosizioneEventoGiorno(const char* giorno, const char* codice) {
    if (giorno == nullptr || codice == nullptr) return cg::NUMERO_EVENTI;
    for (int k = 0; k < cg::NUMERO_EVENTI; ++k)
        if (slotLibero(giorno, k) ||
            std::memcmp(codiceSlot(giorno, k), codice, LUNGHEZZA_CODICE) == 0)
            return k;
    return cg::NUMERO_EVENTI;
}

int fnCalendarioAcConCopertura(const char* parametri, const char* chiaveLavoratore) {
    if (parametri == nullptr || chiaveLavoratore == nullptr) return 0;
    Archivio arc(fnApriArchivioLavAzienda(aziendaParametri(parametri), "tele_cg", 'r', 'm'));
    if (arc.fd() < 0) return 0;
    std::vector<char> chiave(LUNGHEZZA, '\0');
    chiave[0] = 'A';
    chiave[1] = 'C';
    std::memcpy(chiave.data() + CHIAVE_DA, chiaveLavoratore + CHIAVE_DA, CHIAVE_A - CHIAVE_DA);
    std::vector<char> giorno = chiave;
    for (int rc = isam::isamrg(arc.fd(), giorno.data(), 0);
         rc == 0 && stessaChiave(giorno.data(), chiave.data());
         rc = isam::isamrn(arc.fd(), giorno.data(), 0)) {
        const char tipo = giorno[TIPO_COPERTURA];
        if (tipo == '1' || tipo == '2' || tipo == 'X') return 1;
    }
    return 0;
}

void fnCreaCalendarioMeseVuoto(const char* parametri, const char* chiaveLavoratore) {
    if (parametri == nullptr || chiaveLavoratore == nullptr) return;
    std::vector<char> giorno(LUNGHEZZA, '\0');
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(giorno.data(), LUNGHEZZA,
                                                   cg::tracciato.numeroLayout) != 0)
        return;
    const int anno = annoParametri(parametri);
    const int mese = meseParametri(parametri);
    const std::string percorso = percorsoArchivioLav(aziendaParametri(parametri), "tele_cg");
    Archivio arc(isam::isamoo(percorso.c_str(), 'u', 'a'));
    if (arc.fd() < 0) return;
    giorno[0] = 'A';
    giorno[1] = 'C';
    std::memcpy(giorno.data() + CHIAVE_DA, chiaveLavoratore + CHIAVE_DA, CHIAVE_A - CHIAVE_DA);
    const int giorni = fnGiorniMese(mese, anno);
    for (int g = 1; g <= giorni; ++g) {
        isam::stint(g, giorno.data() + GIORNO);
        isam::stint(anno, giorno.data() + ANNO_RIF);
        isam::stint(mese, giorno.data() + MESE_RIF);
        char data[4] = {};
        fnNomeGiornoSettimana(anno, mese, g, data, giorno.data() + NOME_GIORNO,
                              cg::TCGNOMEGIORNO.lunghezza);
        giorno[LAVORATO] = 'N';
        giorno[TIPO_COPERTURA] = '0';
        if (fnScriviRecord(arc.fd(), giorno.data(), percorso.c_str()) != 0) return;
    }
}

int fnCopiaCalendarioMesePrecedente(int azienda, int mese, int anno, const char* chiaveSorgente,
                                    const char* chiaveDestinazione, int numeroDatiRetributivi,
                                    const char* busta) {
    if (chiaveSorgente == nullptr || chiaveDestinazione == nullptr) return 1;
    const std::string percorso = percorsoArchivioLav(azienda, "tele_cg");
    Archivio arc(isam::isamoo(percorso.c_str(), 'u', 'a'));
    if (arc.fd() < 0) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(),
                             "tele_cg");
        return 1;
    }
    const int32_t cessazione =
        busta != nullptr ? static_cast<int32_t>(isam::ldlong(busta + BUSTA_CESSAZIONE)) : 0;
    bool assuntoNelMese = false;
    if (busta != nullptr) {
        const core::DataCivile assunzione =
            core::dataDaNumero(static_cast<int32_t>(isam::ldlong(busta + BUSTA_ASSUNZIONE)));
        assuntoNelMese = assunzione.anno == isam::ldint(chiaveSorgente + ANNO) &&
                         assunzione.mese == isam::ldint(chiaveSorgente + MESE);
    }
    std::vector<char> sorgente(LUNGHEZZA, '\0');
    sorgente[0] = 'A';
    sorgente[1] = chiaveSorgente[1];
    std::memcpy(sorgente.data() + CHIAVE_DA, chiaveSorgente + CHIAVE_DA, PROGRESSIVO - CHIAVE_DA);
    isam::stint(1, sorgente.data() + PROGRESSIVO);
    isam::stint(numeroDatiRetributivi, sorgente.data() + DATI_RETRIBUTIVI);
    isam::stint(0, sorgente.data() + GIORNO);
    const std::vector<char> inizio = sorgente;
    std::vector<char> copia(LUNGHEZZA, '\0');
    for (int rc = isam::isamrg(arc.fd(), sorgente.data(), 0);
         rc == 0 && stessaChiave(sorgente.data(), inizio.data());
         rc = isam::isamrn(arc.fd(), sorgente.data(), 0)) {
        if (cessazione > 0) {
            const int32_t data = core::numeroGiorno(isam::ldint(sorgente.data() + ANNO_RIF),
                                                    isam::ldint(sorgente.data() + MESE_RIF),
                                                    isam::ldint(sorgente.data() + GIORNO));
            if (data > cessazione) continue;
        }
        copia = sorgente;
        copia[1] = 'P';
        isam::stint(mese, copia.data() + MESE);
        isam::stint(anno, copia.data() + ANNO);
        std::memcpy(copia.data() + POSIZIONE, chiaveDestinazione + POSIZIONE,
                    LUNGHEZZA_POSIZIONE_CG);
        std::memcpy(copia.data() + PROGRESSIVO, chiaveDestinazione + PROGRESSIVO, 2);
        std::memcpy(copia.data() + DATI_RETRIBUTIVI, chiaveDestinazione + DATI_RETRIBUTIVI, 2);
        // A stored previous-month day keeps its content, unless the worker was hired in the
        // copied month.
        if (!assuntoNelMese) {
            std::vector<char> presente = copia;
            if (isam::isamrk(arc.fd(), presente.data(), 0) == 0) copia = presente;
        }
        if (fnScriviRecord(arc.fd(), copia.data(), "tele_cg") != 0) break;
        // The look-up and the write moved the handle: back on the source day.
        if (isam::isamrk(arc.fd(), sorgente.data(), 0) != 0) break;
    }
    return 0;
}

namespace {

constexpr int EVENTO_TIPO_ID = 38;
constexpr int EVENTO_ID = 39;
constexpr int LUNGHEZZA_ID = 16;
// Event dates of the UniEmens-CIG element record.
constexpr int CIG_DATA_INIZIO = 102;
constexpr int CIG_DATA_FINE = 106;
constexpr int SLOT_ORE = 3;
constexpr int SLOT_TIPO = 10;
constexpr int SLOT_ID = 11;
constexpr int LUNGHEZZA_ORE = 7;

// Opens an archive of a path; on failure shows the opening message. The handle or negative.
int apriConMessaggio(const char* percorso, int accesso, int blocco) {
    const int fd = isam::isamoo(percorso, accesso, blocco);
    if (fd < 0)
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", isam::get_iserrno(), percorso);
    return fd;
}

}  // namespace

int fnProssimoProgressivoEventoCig(const char* evento, const char* percorso) {
    if (evento == nullptr || percorso == nullptr) return -1;
    Archivio arc(apriConMessaggio(percorso, 'r', 'm'));
    if (arc.fd() < 0) return -1;
    std::vector<char> chiave(evento, evento + LUNGHEZZA);
    isam::stint(0, chiave.data() + GIORNO);
    std::vector<char> r = chiave;
    int massimo = 0;
    for (int rc = isam::isamrg(arc.fd(), r.data(), 0);
         rc == 0 && stessaChiave(r.data(), chiave.data()); rc = isam::isamrn(arc.fd(), r.data(), 0))
        massimo = std::max(massimo, isam::ldint(r.data() + GIORNO));
    return massimo + 1;
}

int fnCercaEventoCigTeleCg(char* evento, const char* percorso) {
    if (evento == nullptr || percorso == nullptr) return -1;
    Archivio arc(apriConMessaggio(percorso, 'r', 'm'));
    if (arc.fd() < 0) return -1;
    std::vector<char> chiave(evento, evento + LUNGHEZZA);
    isam::stint(0, chiave.data() + GIORNO);
    std::vector<char> r = chiave;
    for (int rc = isam::isamrg(arc.fd(), r.data(), 0);
         rc == 0 && stessaChiave(r.data(), chiave.data());
         rc = isam::isamrn(arc.fd(), r.data(), 0)) {
        if (r[EVENTO_TIPO_ID] == evento[EVENTO_TIPO_ID] &&
            std::memcmp(r.data() + EVENTO_ID, evento + EVENTO_ID, LUNGHEZZA_ID) == 0) {
            std::memcpy(evento, r.data(), LUNGHEZZA);
            return 1;
        }
    }
    return 0;
}

int UniemensCig_fnCancellaEventoDaCalendarioGiornaliero(int azienda, const char* elementoCig) {
    if (elementoCig == nullptr) return 0;
    const std::string percorso = percorsoArchivioLav(azienda, "tele_cg");
    Archivio arc(isam::isamoo(percorso.c_str(), 'u', 'a'));
    if (arc.fd() < 0) return 0;
    const int dal =
        core::dataDaNumero(static_cast<int32_t>(isam::ldlong(elementoCig + CIG_DATA_INIZIO)))
            .giorno;
    const int al =
        core::dataDaNumero(static_cast<int32_t>(isam::ldlong(elementoCig + CIG_DATA_FINE))).giorno;
    std::vector<char> chiave(LUNGHEZZA, '\0');
    std::memcpy(chiave.data(), elementoCig, CHIAVE_A);
    isam::stint(0, chiave.data() + GIORNO);
    std::vector<char> giorno = chiave;
    for (int rc = isam::isamrg(arc.fd(), giorno.data(), 0);
         rc == 0 && stessaChiave(giorno.data(), chiave.data());
         rc = isam::isamrn(arc.fd(), giorno.data(), 0)) {
        const int g = isam::ldint(giorno.data() + GIORNO);
        if (g < dal || g > al) continue;
        for (int k = 0; k < cg::NUMERO_EVENTI; ++k) {
            char* slot = giorno.data() + cg::INIZIO_EVENTI + cg::PASSO_EVENTO * k;
            if (std::memcmp(slot + SLOT_ID, elementoCig + EVENTO_ID, LUNGHEZZA_ID) != 0) continue;
            std::memset(slot, ' ', LUNGHEZZA_CODICE);
            std::memset(slot + SLOT_ORE, 0, LUNGHEZZA_ORE);
            slot[SLOT_TIPO] = ' ';
            std::memset(slot + SLOT_ID, ' ', LUNGHEZZA_ID);
            if (isam::isamrw(arc.fd(), giorno.data()) != 0) {
                mostraErroreArchivio("Errore <%d> in scrittura archivio: %s", isam::get_iserrno(),
                                     percorso);
                return 0;
            }
            break;
        }
    }
    return 0;
}

}  // namespace kal::filing
