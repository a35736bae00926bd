#include "platform/labor/prestiti_rate.hpp"

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/core/testo_composto.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/pag/prestiti.hpp"
#include "platform/isam/isam.hpp"

namespace kal::labor {

namespace {

using core::Dec;
namespace pr = pds::prestiti;

class ArchivioPrestiti {
  public:
    ArchivioPrestiti(const std::string& percorso, int accesso, MostraErrorePrestiti mostra)
        : percorso_(percorso), errore_(mostra), fd_(isam::isamoo(percorso.c_str(), accesso, 'm')) {}
    ~ArchivioPrestiti() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    ArchivioPrestiti(const ArchivioPrestiti&) = delete;
    ArchivioPrestiti& operator=(const ArchivioPrestiti&) = delete;
    int fd() const { return fd_; }
    bool aperto() const { return fd_ >= 0; }
    void errore(const char* formato) const {
        if (errore_ == nullptr) return;
        char testo[160];
        std::snprintf(testo, sizeof testo, formato, isam::get_iserrno(), percorso_.c_str());
        errore_(testo);
    }

  private:
    std::string percorso_;
    MostraErrorePrestiti errore_;
    int fd_;
};

void chiaveBusta(const BustaPrestiti& busta, char* record) {
    pds::setIntero(record, pr::PR_ANNO, busta.anno);
    pds::setIntero(record, pr::PR_DIPENDENTE, busta.lavoratore);
    pds::setIntero(record, pr::PR_MESE, busta.mese);
    *pds::posto(record, pr::PR_GENERE) = busta.genere;
    pds::setIntero(record, pr::PR_NUMERO_BUSTA, busta.numero);
}

bool stessaBusta(const char* movimento, const BustaPrestiti& busta) {
    return pds::intero(movimento, pr::PR_ANNO) == busta.anno &&
           pds::intero(movimento, pr::PR_DIPENDENTE) == busta.lavoratore &&
           pds::intero(movimento, pr::PR_MESE) == busta.mese &&
           *pds::posto(movimento, pr::PR_GENERE) == busta.genere &&
           pds::intero(movimento, pr::PR_NUMERO_BUSTA) == busta.numero;
}

}  // namespace

std::string fnPercorsoPrestiti(const char* procedura, int azienda) {
    char testo[64];
    core::componiTesto(testo, sizeof testo, FMT_COMPILE("/usr/{}/{:04d}/prestiti"), procedura,
                       azienda);
    return testo;
}

bool fnPrestitoCessione(char tipo) {
    return tipo == '2' || tipo == '3' || tipo == '4';
}

bool fnPrestitoAttivoNelMese(const char* prestito, int anno, int mese) {
    const int periodo = anno * 100 + mese;
    const int meseInizio = pds::intero(prestito, pr::PR_MESE_INIZIO);
    const int annoInizio = pds::intero(prestito, pr::PR_ANNO_INIZIO);
    if (meseInizio != 0 && annoInizio != 0 && periodo < annoInizio * 100 + meseInizio)
        return false;
    const int meseFine = pds::intero(prestito, pr::PR_MESE_FINE);
    const int annoFine = pds::intero(prestito, pr::PR_ANNO_FINE);
    if (meseFine != 0 && annoFine != 0 && periodo > annoFine * 100 + meseFine) return false;
    return *pds::posto(prestito, pr::PR_ESCLUSO) != 'S';
}

bool fnPrestitiAttiviMese(const std::string& percorso, int anno, int lavoratore, int mese,
                          std::vector<std::vector<char>>* prestiti, MostraErrorePrestiti errore) {
    prestiti->clear();
    ArchivioPrestiti archivio(percorso, 'r', errore);
    if (!archivio.aperto()) {
        archivio.errore("Errore <%d> in apertura archivio: %s");
        return false;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITI, 0);
    pds::setIntero(r.data(), pr::PR_ANNO, anno);
    pds::setIntero(r.data(), pr::PR_DIPENDENTE, lavoratore);
    for (int esito = isam::isamrg(archivio.fd(), r.data(), 0);
         esito == 0 && pds::intero(r.data(), pr::PR_ANNO) == anno &&
         pds::intero(r.data(), pr::PR_DIPENDENTE) == lavoratore;
         esito = isam::isamrn(archivio.fd(), r.data(), 0)) {
        if (pds::intero(r.data(), pr::PR_MESE) > 0) continue;
        if (!fnPrestitoAttivoNelMese(r.data(), anno, mese)) continue;
        if (*pds::posto(r.data(), pr::PR_TIPO) != '4' &&
            pds::dec(r.data(), pr::PR_RESIDUO_INIZIO_ANNO).zero())
            continue;
        prestiti->push_back(r);
    }
    return true;
}

void sbSommaMovimentiPrestitiBusta(const std::string& percorso, const char* prestito,
                                   const BustaPrestiti& busta, Dec* questo, Dec* altri,
                                   MostraErrorePrestiti errore) {
    ArchivioPrestiti archivio(percorso, 'r', errore);
    if (!archivio.aperto()) {
        archivio.errore("Errore <%d> in apertura archivio: %s");
        return;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITI, 0);
    chiaveBusta(busta, r.data());
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    const int numero = pds::intero(prestito, pr::PR_NUMERO);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    while (esito == 0 && stessaBusta(r.data(), busta)) {
        const Dec rata = pds::dec(r.data(), pr::PR_RATA);
        if (pds::intero(r.data(), pr::PR_NUMERO) == numero) {
            if (questo != nullptr) *questo += rata;
        } else if (altri != nullptr) {
            *altri += rata;
        }
        esito = isam::isamrn(archivio.fd(), r.data(), 0);
    }
}

void sbSommaRatePrestitiMese(const std::string& percorso, const char* prestito,
                             const BustaPrestiti& busta, Dec* percentuale, Dec* totale,
                             Dec* condivisi, MostraErrorePrestiti errore) {
    ArchivioPrestiti archivio(percorso, 'r', errore);
    if (!archivio.aperto()) {
        archivio.errore("Errore <%d> in apertura archivio: %s");
        return;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITI, 0);
    BustaPrestiti inizioMese = busta;
    inizioMese.genere = '\0';
    inizioMese.numero = 0;
    chiaveBusta(inizioMese, r.data());
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    const int inizio =
        pds::intero(prestito, pr::PR_ANNO_INIZIO) * 100 + pds::intero(prestito, pr::PR_MESE_INIZIO);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    for (; esito == 0; esito = isam::isamrn(archivio.fd(), r.data(), 0)) {
        if (pds::intero(r.data(), pr::PR_ANNO) != busta.anno ||
            pds::intero(r.data(), pr::PR_DIPENDENTE) != busta.lavoratore ||
            pds::intero(r.data(), pr::PR_MESE) != busta.mese)
            break;
        if (*pds::posto(r.data(), pr::PR_GENERE) != busta.genere) continue;
        const char tipo = *pds::posto(r.data(), pr::PR_TIPO);
        const Dec rata = pds::dec(r.data(), pr::PR_RATA);
        if (fnPrestitoCessione(tipo) && totale != nullptr) *totale += rata;
        const int suoInizio = pds::intero(r.data(), pr::PR_ANNO_INIZIO) * 100 +
                              pds::intero(r.data(), pr::PR_MESE_INIZIO);
        if (*pds::posto(r.data(), pr::PR_PERCENTUALE_CONDIVISA) == 'S' && suoInizio <= inizio) {
            if (percentuale != nullptr) {
                const Dec p = pds::dec(r.data(), pr::PR_PERCENTUALE);
                *percentuale += p.zero() ? Dec::daIntero(100) : p;
            }
            if (fnPrestitoCessione(tipo) && condivisi != nullptr) *condivisi += rata;
        }
    }
}

Dec fnRataPrestito(const std::string& percorso, const char* prestito, const BustaPrestiti& busta,
                   const ImportiRataPrestito& importi, MostraErrorePrestiti errore) {
    const Dec residuo = pds::dec(prestito, pr::PR_RESIDUO_INIZIO_ANNO) - importi.rimborsato;
    const bool tuttoAFine =
        importi.tuttoIlResiduo && *pds::posto(prestito, pr::PR_RESIDUO_A_FINE_RAPPORTO) == 'S';
    const char tipo = *pds::posto(prestito, pr::PR_TIPO);
    const Dec previsto = pds::dec(prestito, pr::PR_RATA);
    if (tipo == '1') {
        Dec r = tuttoAFine ? residuo : previsto - importi.rateQuesto;
        if (r > residuo) r = residuo;
        return r;
    }
    if (!fnPrestitoCessione(tipo)) return Dec{};
    // The pay of the month: half of it is never taken, nor the worker's protected amount.
    const Dec totale =
        importi.disponibile + importi.nettoAltre + importi.rateQuesto + importi.rateAltri;
    Dec protetto = Dec::dividi(totale, Dec::daIntero(2));
    if (!importi.nettoProtetto.zero() && importi.nettoProtetto > protetto)
        protetto = importi.nettoProtetto;
    Dec spazio = totale - protetto;
    Dec percentuale = pds::dec(prestito, pr::PR_PERCENTUALE);
    if (percentuale.zero()) percentuale = Dec::daIntero(100);
    Dec altreRate;
    Dec condivise;
    if (*pds::posto(prestito, pr::PR_PERCENTUALE_CONDIVISA) == 'S') {
        sbSommaRatePrestitiMese(percorso, prestito, busta, &percentuale, &altreRate, &condivise,
                                errore);
        if (percentuale > Dec::daIntero(100)) percentuale = Dec::daIntero(100);
    } else {
        sbSommaRatePrestitiMese(percorso, prestito, busta, nullptr, &altreRate, nullptr, errore);
    }
    spazio -= altreRate;
    if (spazio.segno() <= 0) return Dec{};
    Dec quota = Dec::dividi(totale * percentuale, Dec::daIntero(100)) - condivise;
    if (quota.segno() <= 0) return Dec{};
    if (quota > spazio) quota = spazio;
    Dec r = tuttoAFine && tipo != '4' ? residuo : previsto;
    if ((tipo == '2' || tipo == '3') && r > residuo) r = residuo;
    if (*pds::posto(prestito, pr::PR_LIMITA_A_QUOTA) == 'S' && r > quota) r = quota;
    r -= importi.rateQuesto;
    return r.segno() < 0 ? Dec{} : r;
}

int fnScriviMovimentoPrestito(const std::string& percorso, char* movimento, const char* prestito,
                              const BustaPrestiti& busta, MostraErrorePrestiti errore) {
    ArchivioPrestiti archivio(percorso, 'u', errore);
    if (!archivio.aperto()) {
        archivio.errore("Errore <%d> in apertura archivio: %s");
        return 1;
    }
    chiaveBusta(busta, movimento);
    for (const pds::Campo* campo :
         {&pr::PR_NUMERO, &pr::PR_TIPO, &pr::PR_DATO_12, &pr::PR_DATO_54, &pr::PR_DATO_157,
          &pr::PR_DATO_55, &pr::PR_MESE_INIZIO, &pr::PR_ANNO_INIZIO, &pr::PR_MESE_FINE,
          &pr::PR_ANNO_FINE, &pr::PR_PERCENTUALE, &pr::PR_PERCENTUALE_CONDIVISA, &pr::PR_CON_QUINTO,
          &pr::PR_DATO_149})
        std::memcpy(pds::posto(movimento, *campo), pds::posto(prestito, *campo), campo->lunghezza);
    std::memcpy(pds::posto(movimento, pr::PR_RATA_PREVISTA), pds::posto(prestito, pr::PR_RATA),
                pr::PR_RATA.lunghezza);
    if (isam::isamwa(archivio.fd(), movimento) == 0) return 0;
    if (isam::isamrw(archivio.fd(), movimento) == 0) return 0;
    archivio.errore("Errore <%d> in scrittura file: %s");
    return 1;
}

int fnCancellaMovimentiPrestiti(const std::string& percorso, const BustaPrestiti& busta,
                                MostraErrorePrestiti errore, bool* fallita) {
    ArchivioPrestiti archivio(percorso, 'u', errore);
    if (!archivio.aperto()) {
        const int codice = isam::get_iserrno();
        return codice != 0 ? codice : -1;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITI, 0);
    chiaveBusta(busta, r.data());
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    while (esito == 0 && stessaBusta(r.data(), busta)) {
        if (isam::isamdr(archivio.fd(), r.data()) != 0) {
            archivio.errore("Errore <%d> in cancellazione archivio: %s");
            if (fallita != nullptr) *fallita = true;
            esito = isam::isamrn(archivio.fd(), r.data(), 0);
        } else {
            esito = isam::isamrg(archivio.fd(), r.data(), 0);
        }
    }
    return 0;
}

Dec fnTotaleMovimentiPrestiti(const std::string& percorso, const BustaPrestiti& busta,
                              bool* trovato) {
    Dec totale;
    if (trovato != nullptr) *trovato = false;
    ArchivioPrestiti archivio(percorso, 'r', nullptr);
    if (!archivio.aperto()) return totale;
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITI, 0);
    chiaveBusta(busta, r.data());
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    while (esito == 0 && stessaBusta(r.data(), busta)) {
        totale += pds::dec(r.data(), pr::PR_RATA);
        if (trovato != nullptr) *trovato = true;
        esito = isam::isamrn(archivio.fd(), r.data(), 0);
    }
    return totale;
}

}  // namespace kal::labor
