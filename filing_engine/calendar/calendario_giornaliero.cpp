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
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/lav/tele_cg.hpp"
#include "platform/descriptors/lav/unicig_r.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/isam/campi.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace cg = pds::tele_cg;
namespace ur = pds::unicig_r;

constexpr int LUNGHEZZA = cg::LUNGHEZZA_RECORD;

// The key bytes of the worker's element, from the declaration month to the pay-data number,
// copied from the worker's declaration record.
void copiaChiaveElemento(char* verso, const char* da) {
    std::memcpy(pds::posto(verso, cg::TCGMESE), pds::posto(da, cg::TCGMESE),
                cg::TCGGIORNO.offset - cg::TCGMESE.offset);
}

// Family and kind letters of the key.
void impostaFamiglia(char* record, char famiglia, char tipo) {
    char* per = pds::posto(record, cg::TCGTR_PER);
    per[0] = famiglia;
    per[1] = tipo;
}
char tipoChiave(const char* record) {
    return pds::posto(record, cg::TCGTR_PER)[1];
}

bool slotLibero(const char* giorno, int k) {
    for (char c : pds::testo(giorno, cg::TCGEVECOD, k))
        if (c != ' ' && c != '\0') return false;
    return true;
}

bool slotHaCodice(const char* giorno, int k, const char* codice) {
    return std::memcmp(pds::posto(giorno, cg::TCGEVECOD, k), codice, cg::TCGEVECOD.lunghezza) == 0;
}

// Family, kind and the element's key bytes equal.
bool stessaChiave(const char* a, const char* b) {
    return std::memcmp(a, b, cg::TCGGIORNO.offset) == 0;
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
    impostaFamiglia(giorno, famiglia, tipoChiave(chiave));
    copiaChiaveElemento(giorno, chiave);
    pds::setIntero(giorno, cg::TCGGIORNO, numeroGiorno);
    return isam::isamrk(fd, giorno, 0);
}

int fnGiornoTeleCgHaCodice(const char* giorno, const char* codice) {
    if (giorno == nullptr || codice == nullptr) return 0;
    for (int k = 0; k < cg::NUMERO_EVENTI; ++k)
        if (slotHaCodice(giorno, k, codice)) return 1;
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
        if (slotLibero(giorno, k) || slotHaCodice(giorno, k, codice)) return k;
    return cg::NUMERO_EVENTI;
}

int fnCalendarioAcConCopertura(const char* parametri, const char* chiaveLavoratore) {
    if (parametri == nullptr || chiaveLavoratore == nullptr) return 0;
    Archivio arc(fnApriArchivioLavAzienda(aziendaParametri(parametri), "tele_cg", 'r', 'm'));
    if (arc.fd() < 0) return 0;
    std::vector<char> chiave(LUNGHEZZA, '\0');
    impostaFamiglia(chiave.data(), 'A', 'C');
    copiaChiaveElemento(chiave.data(), chiaveLavoratore);
    std::vector<char> giorno = chiave;
    for (int rc = isam::isamrg(arc.fd(), giorno.data(), 0);
         rc == 0 && stessaChiave(giorno.data(), chiave.data());
         rc = isam::isamrn(arc.fd(), giorno.data(), 0)) {
        const char tipo = *pds::posto(giorno.data(), cg::TCGTIPCOP);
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
    impostaFamiglia(giorno.data(), 'A', 'C');
    copiaChiaveElemento(giorno.data(), chiaveLavoratore);
    const int giorni = fnGiorniMese(mese, anno);
    for (int g = 1; g <= giorni; ++g) {
        pds::setIntero(giorno.data(), cg::TCGGIORNO, g);
        pds::setIntero(giorno.data(), cg::TCGANNORIF, anno);
        pds::setIntero(giorno.data(), cg::TCGMESERIF, mese);
        char data[4] = {};
        fnNomeGiornoSettimana(anno, mese, g, data, pds::posto(giorno.data(), cg::TCGNOMEGIORNO),
                              cg::TCGNOMEGIORNO.lunghezza);
        pds::setTesto(giorno.data(), cg::TCGLAV, "N");
        pds::setTesto(giorno.data(), cg::TCGTIPCOP, "0");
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
        busta != nullptr ? pds::data(busta, pds::buste::BU_DATA_CESSAZIONE) : 0;
    bool assuntoNelMese = false;
    if (busta != nullptr) {
        const core::DataCivile assunzione =
            core::dataDaNumero(pds::data(busta, pds::buste::BU_DATA_ASSUNZIONE));
        assuntoNelMese = assunzione.anno == pds::intero(chiaveSorgente, cg::TCGANNO) &&
                         assunzione.mese == pds::intero(chiaveSorgente, cg::TCGMESE);
    }
    std::vector<char> sorgente(LUNGHEZZA, '\0');
    impostaFamiglia(sorgente.data(), 'A', tipoChiave(chiaveSorgente));
    copiaChiaveElemento(sorgente.data(), chiaveSorgente);
    pds::setIntero(sorgente.data(), cg::TCGNUMELE, 1);
    pds::setIntero(sorgente.data(), cg::TCGDATRET, numeroDatiRetributivi);
    pds::setIntero(sorgente.data(), cg::TCGGIORNO, 0);
    const std::vector<char> inizio = sorgente;
    std::vector<char> copia(LUNGHEZZA, '\0');
    for (int rc = isam::isamrg(arc.fd(), sorgente.data(), 0);
         rc == 0 && stessaChiave(sorgente.data(), inizio.data());
         rc = isam::isamrn(arc.fd(), sorgente.data(), 0)) {
        if (cessazione > 0) {
            const int32_t data = core::numeroGiorno(pds::intero(sorgente.data(), cg::TCGANNORIF),
                                                    pds::intero(sorgente.data(), cg::TCGMESERIF),
                                                    pds::intero(sorgente.data(), cg::TCGGIORNO));
            if (data > cessazione) continue;
        }
        copia = sorgente;
        impostaFamiglia(copia.data(), 'A', 'P');
        pds::setIntero(copia.data(), cg::TCGMESE, mese);
        pds::setIntero(copia.data(), cg::TCGANNO, anno);
        pds::copia(copia.data(), chiaveDestinazione, cg::TCGMATRINPS);
        pds::copia(copia.data(), chiaveDestinazione, cg::TCGNUMELE);
        pds::copia(copia.data(), chiaveDestinazione, cg::TCGDATRET);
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
    pds::setIntero(chiave.data(), cg::TCGGIORNO, 0);
    std::vector<char> r = chiave;
    int massimo = 0;
    for (int rc = isam::isamrg(arc.fd(), r.data(), 0);
         rc == 0 && stessaChiave(r.data(), chiave.data()); rc = isam::isamrn(arc.fd(), r.data(), 0))
        massimo = std::max(massimo, pds::intero(r.data(), cg::TCGGIORNO));
    return massimo + 1;
}

int fnCercaEventoCigTeleCg(char* evento, const char* percorso) {
    if (evento == nullptr || percorso == nullptr) return -1;
    Archivio arc(apriConMessaggio(percorso, 'r', 'm'));
    if (arc.fd() < 0) return -1;
    std::vector<char> chiave(evento, evento + LUNGHEZZA);
    pds::setIntero(chiave.data(), cg::TCGGIORNO, 0);
    std::vector<char> r = chiave;
    for (int rc = isam::isamrg(arc.fd(), r.data(), 0);
         rc == 0 && stessaChiave(r.data(), chiave.data());
         rc = isam::isamrn(arc.fd(), r.data(), 0)) {
        if (pds::testo(r.data(), cg::TECTIPO) == pds::testo(evento, cg::TECTIPO) &&
            pds::testo(r.data(), cg::TECIDENT) == pds::testo(evento, cg::TECIDENT)) {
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
    const int dal = core::dataDaNumero(pds::data(elementoCig, ur::TUCDATAIN)).giorno;
    const int al = core::dataDaNumero(pds::data(elementoCig, ur::TUCDATAFINE)).giorno;
    std::vector<char> chiave(LUNGHEZZA, '\0');
    std::memcpy(chiave.data(), elementoCig, cg::TCGGIORNO.offset);
    pds::setIntero(chiave.data(), cg::TCGGIORNO, 0);
    std::vector<char> giorno = chiave;
    for (int rc = isam::isamrg(arc.fd(), giorno.data(), 0);
         rc == 0 && stessaChiave(giorno.data(), chiave.data());
         rc = isam::isamrn(arc.fd(), giorno.data(), 0)) {
        const int g = pds::intero(giorno.data(), cg::TCGGIORNO);
        if (g < dal || g > al) continue;
        for (int k = 0; k < cg::NUMERO_EVENTI; ++k) {
            char* g0 = giorno.data();
            if (pds::testo(g0, cg::TCGEVEID, k) != pds::testo(elementoCig, ur::TUCIDENT)) continue;
            pds::setTesto(g0, cg::TCGEVECOD, "", k);
            std::memset(pds::posto(g0, cg::TCGEVEORE, k), 0, cg::TCGEVEORE.lunghezza);
            pds::setTesto(g0, cg::TCGEVETIP, "", k);
            pds::setTesto(g0, cg::TCGEVEID, "", k);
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
