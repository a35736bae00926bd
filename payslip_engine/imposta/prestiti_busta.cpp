#include "payslip_engine/imposta/prestiti_busta.hpp"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "payslip_engine/contesto/aiuti_date_decimali.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/prestiti.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::payslip {

namespace {

using core::Dec;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace pr = pds::prestiti;
namespace rcb = pds::riga_causale_busta;

constexpr int CODICE_CAUSALE_10445 = 10445;

std::string percorsoPrestiti(int azienda, int collaboratore) {
    char testo[64];
    std::snprintf(testo, sizeof testo, "/usr/%s/%04d/prestiti", collaboratore != 0 ? "sub" : "pag",
                  azienda);
    return testo;
}

class Prestiti {
  public:
    Prestiti(const std::string& percorso, int accesso)
        : percorso_(percorso), fd_(isam::isamoo(percorso.c_str(), accesso, 'm')) {}
    ~Prestiti() {
        if (fd_ >= 0) isam::isamcl(fd_);
    }
    Prestiti(const Prestiti&) = delete;
    Prestiti& operator=(const Prestiti&) = delete;
    int fd() const { return fd_; }
    bool aperto() const { return fd_ >= 0; }
    const char* percorso() const { return percorso_.c_str(); }
    void errore(const char* formato) const {
        char testo[160];
        std::snprintf(testo, sizeof testo, formato, isam::get_iserrno(), percorso_.c_str());
        sbErroreBusta(99, testo);
    }

  private:
    std::string percorso_;
    int fd_;
};

int aziendaDi(const char* ditta) {
    return pds::intero(ditta, pds::ditte::DT_DITTA);
}

// The payslip's key (year, employee, month, kind, number) into a loan record.
void chiaveBusta(const char* busta, char* record) {
    pds::setIntero(record, pr::PR_ANNO, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(record, pr::PR_DIPENDENTE, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(record, pr::PR_MESE, pds::intero(busta, bu::BU_MESE));
    *pds::posto(record, pr::PR_GENERE) = *pds::posto(busta, bu::BU_GENERE);
    pds::setIntero(record, pr::PR_NUMERO_BUSTA, pds::intero(busta, bu::BU_NUMERO));
}

bool stessaBusta(const char* movimento, const char* busta) {
    return pds::intero(movimento, pr::PR_ANNO) == pds::intero(busta, bu::BU_ANNO) &&
           pds::intero(movimento, pr::PR_DIPENDENTE) == pds::intero(busta, bu::BU_DIPENDENTE) &&
           pds::intero(movimento, pr::PR_MESE) == pds::intero(busta, bu::BU_MESE) &&
           *pds::posto(movimento, pr::PR_GENERE) == *pds::posto(busta, bu::BU_GENERE) &&
           pds::intero(movimento, pr::PR_NUMERO_BUSTA) == pds::intero(busta, bu::BU_NUMERO);
}

bool tipoLimitatoDalNetto(char tipo) {
    return tipo == '2' || tipo == '3' || tipo == '4';
}

Dec arrotondaValuta(Dec importo) {
    char campo[7];
    importo.salva(campo, 7);
    labor::svc4::fnArrotondLire_EuroW32(campo, 0, valoriModulo().flagValuta);
    return Dec::carica(campo, 7);
}

Dec positivo(Dec d) {
    return d.segno() < 0 ? -d : d;
}

// The amounts that never count for loans: the payslip's four advances and deductions.
Dec importiEsclusi(const char* busta) {
    return pds::dec(busta, bu::BU_IMPORTO_CIG) + pds::dec(busta, bu::BU_TOTALE_TIPO_2) +
           pds::dec(busta, bu::BU_IMPORTO_CIG_2) + pds::dec(busta, bu::BU_TOTALE_TIPO_1);
}

// The rows of item 10445 taken from ('-') or given back to ('+') the amount to be paid.
void sbAggiornaImportoCausale10445(CalcoloBustaContext* ctx, char* busta, const pds::Campo& campo,
                                   char segno) {
    if (ctx == nullptr) return;
    Dec importo = pds::dec(busta, campo);
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const char* riga = ctx->righeCausali[i];
        const int codice = leggiParola(riga, rcb::RCB_CODICE);
        if (codice == 0) break;
        if (codice != CODICE_CAUSALE_10445) continue;
        const Dec valore = positivo(pds::dec(riga, rcb::RCB_IMPORTO));
        if (segno == '-')
            importo -= valore;
        else
            importo += valore;
    }
    pds::setDec(busta, campo, importo);
}

// Additional payslips of an option the loan is not deducted in.
bool esclusoDaAggiuntiva(const char* prestito, const char* busta) {
    if (*pds::posto(busta, bu::BU_GENERE) != 'A') return false;
    const char opzione = *pds::posto(busta, bu::BU_SOTTOGENERE);
    return (opzione == 'N' && *pds::posto(prestito, pr::PR_AGGIUNTIVA_N) == 'N') ||
           (opzione == 'T' && *pds::posto(prestito, pr::PR_AGGIUNTIVA_T) == 'N') ||
           (opzione == 'Q' && *pds::posto(prestito, pr::PR_AGGIUNTIVA_Q) == 'N');
}

// The movements of one stored payslip: this loan's and the other loans' deducted amounts.
void sbSommaMovimentiPrestitiBusta(int azienda, const char* prestito, const char* busta,
                                   Dec* questo, Dec* altri, int collaboratore) {
    Prestiti archivio(percorsoPrestiti(azienda, collaboratore), 'r');
    if (!archivio.aperto()) {
        archivio.errore("Errore <%d> in apertura archivio: %s");
        return;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITO, 0);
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

// The movements of the payslip's month (same kind) of percentage-limited loans: their total, and
// with a shared percentage those of the loans that started no later than this one.
void sbSommaRatePrestitiMese(int azienda, const char* prestito, const char* busta, Dec* percentuale,
                             Dec* totale, Dec* condivisi, int collaboratore) {
    Prestiti archivio(percorsoPrestiti(azienda, collaboratore), 'r');
    if (!archivio.aperto()) {
        archivio.errore("Errore <%d> in apertura archivio: %s");
        return;
    }
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITO, 0);
    chiaveBusta(busta, r.data());
    *pds::posto(r.data(), pr::PR_GENERE) = '\0';
    pds::setIntero(r.data(), pr::PR_NUMERO_BUSTA, 0);
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = *pds::posto(busta, bu::BU_GENERE);
    const int inizio =
        pds::intero(prestito, pr::PR_ANNO_INIZIO) * 100 + pds::intero(prestito, pr::PR_MESE_INIZIO);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    for (; esito == 0; esito = isam::isamrn(archivio.fd(), r.data(), 0)) {
        if (pds::intero(r.data(), pr::PR_ANNO) != anno ||
            pds::intero(r.data(), pr::PR_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), pr::PR_MESE) != mese)
            break;
        if (*pds::posto(r.data(), pr::PR_GENERE) != genere) continue;
        const char tipo = *pds::posto(r.data(), pr::PR_TIPO);
        const Dec rata = pds::dec(r.data(), pr::PR_RATA);
        if (tipoLimitatoDalNetto(tipo) && totale != nullptr) *totale += rata;
        const int suoInizio = pds::intero(r.data(), pr::PR_ANNO_INIZIO) * 100 +
                              pds::intero(r.data(), pr::PR_MESE_INIZIO);
        if (*pds::posto(r.data(), pr::PR_PERCENTUALE_CONDIVISA) == 'S' && suoInizio <= inizio) {
            if (percentuale != nullptr) {
                const Dec p = pds::dec(r.data(), pr::PR_PERCENTUALE);
                *percentuale += p.zero() ? Dec::daIntero(100) : p;
            }
            if (tipoLimitatoDalNetto(tipo) && condivisi != nullptr) *condivisi += rata;
        }
    }
}

struct SommeMese {
    const char* prestito;
    int azienda;
    int collaboratore;
    Dec netto;
    Dec rateQuesto;
    Dec rateAltri;
};

int sommaBustaMese(char* busta, void* dati) {
    auto* s = static_cast<SommeMese*>(dati);
    if (esclusoDaAggiuntiva(s->prestito, busta)) return 3;
    s->netto += pds::dec(busta, bu::BU_NETTO_EURO) - importiEsclusi(busta);
    if (tipoLimitatoDalNetto(*pds::posto(s->prestito, pr::PR_TIPO)))
        s->netto += sbRettificaNettoCausaliPrestito(busta, 1, nullptr,
                                                    *pds::posto(s->prestito, pr::PR_TIPO));
    sbSommaMovimentiPrestitiBusta(s->azienda, s->prestito, busta, &s->rateQuesto, &s->rateAltri,
                                  s->collaboratore);
    return 1;
}

int sommaBustaAnno(char* busta, void* dati) {
    auto* s = static_cast<SommeMese*>(dati);
    sbSommaMovimentiPrestitiBusta(s->azienda, s->prestito, busta, &s->rateQuesto, nullptr,
                                  s->collaboratore);
    return 1;
}

// What the employee's stored payslips of the year before this one repaid of the loan.
Dec sbImportoRimborsatoPrestitoAnno(const char* ditta, const char* prestito, const char* busta,
                                    int collaboratore) {
    SommeMese s{prestito, aziendaDi(ditta), collaboratore, {}, {}, {}};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), 1, pds::intero(busta, bu::BU_DIPENDENTE), nullptr, -1,
        pds::intero(busta, bu::BU_MESE), *pds::posto(busta, bu::BU_GENERE),
        pds::intero(busta, bu::BU_NUMERO), -1, sommaBustaAnno, &s);
    return s.rateQuesto;
}

int fnScriviMovimentoPrestito(int azienda, char* movimento, const char* prestito, const char* busta,
                              int collaboratore) {
    Prestiti archivio(percorsoPrestiti(azienda, collaboratore), 'u');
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

// One loan: its instalment worked out against the month's payslips, its movement written and the
// payslip's amount to be paid lowered.
void sbTrattenutaPrestito(const char* prestito, const char* ditta, const char* supplementari,
                          char* busta, Dec disponibile, const pds::Campo& importo,
                          int collaboratore) {
    SommeMese s{prestito, aziendaDi(ditta), collaboratore, {}, {}, {}};
    const char genere[2] = {*pds::posto(busta, bu::BU_GENERE), '\0'};
    labor::files::fnLAVFunzioneStandardLetturaBusteW32(
        pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
        pds::intero(busta, bu::BU_DIPENDENTE), genere, -1, pds::intero(busta, bu::BU_MESE),
        genere[0], pds::intero(busta, bu::BU_NUMERO), -1, sommaBustaMese, &s);
    Dec rata;
    sbCalcolaRataPrestito(ditta, prestito, supplementari, busta, disponibile, s.netto, s.rateQuesto,
                          s.rateAltri, &rata, collaboratore);
    rata = arrotondaValuta(rata);
    if (rata.segno() < 0) return;
    const Dec daPagare = pds::dec(busta, importo);
    if (rata > daPagare) {
        if (daPagare.segno() < 0) return;
        rata = daPagare;
    }
    std::vector<char> movimento(LUNGHEZZA_RECORD_PRESTITO, 0);
    if (labor::svc4::fnLAVAzzeraBufferConLimiteExW32("pagbus02", movimento.data(),
                                                     LUNGHEZZA_RECORD_PRESTITO, 37) != 0)
        return;
    const char tipo = *pds::posto(prestito, pr::PR_TIPO);
    if (tipoLimitatoDalNetto(tipo)) pds::setDec(movimento.data(), pr::PR_DISPONIBILE, disponibile);
    pds::setDec(movimento.data(), pr::PR_RATA, rata);
    if (*pds::posto(prestito, pr::PR_CON_QUINTO) == 'S')
        pds::setDec(movimento.data(), pr::PR_QUINTO,
                    arrotondaValuta(rata * Dec::daScalato(20 * Dec::SCALA / 100)));
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);
    int annoRif = 0;
    int meseRif = 0;
    switch (pds::intero(prestito, pr::PR_REGOLA_RIFERIMENTO)) {
        case 1:
            annoRif = anno;
            meseRif = mese;
            break;
        case 3:
            if (mese >= 12) {
                annoRif = anno;
                meseRif = mese;
                break;
            }
            [[fallthrough]];
        case 2:
            sbMeseSuccessivo(mese, anno, &meseRif, &annoRif);
            break;
        default:
            break;
    }
    pds::setIntero(movimento.data(), pr::PR_ANNO_RIFERIMENTO, annoRif);
    pds::setIntero(movimento.data(), pr::PR_MESE_RIFERIMENTO, meseRif);
    if (fnScriviMovimentoPrestito(aziendaDi(ditta), movimento.data(), prestito, busta,
                                  collaboratore) == 0)
        pds::setDec(busta, importo, pds::dec(busta, importo) - rata);
}

}  // namespace

int fnIsPrestitoApplicabile(const char* prestito, const char* busta, int) {
    const int periodo = pds::intero(busta, bu::BU_ANNO) * 100 + pds::intero(busta, bu::BU_MESE);
    const int meseInizio = pds::intero(prestito, pr::PR_MESE_INIZIO);
    const int annoInizio = pds::intero(prestito, pr::PR_ANNO_INIZIO);
    if (meseInizio != 0 && annoInizio != 0 && periodo < annoInizio * 100 + meseInizio) return 0;
    const int meseFine = pds::intero(prestito, pr::PR_MESE_FINE);
    const int annoFine = pds::intero(prestito, pr::PR_ANNO_FINE);
    if (meseFine != 0 && annoFine != 0 && periodo > annoFine * 100 + meseFine) return 0;
    if (*pds::posto(prestito, pr::PR_ESCLUSO) == 'S') return 0;
    return esclusoDaAggiuntiva(prestito, busta) ? 0 : 1;
}

Dec sbRettificaNettoCausaliPrestito(const char* busta, int fonte, CalcoloBustaContext* ctx,
                                    char tipoPrestito) {
    Dec rettifica;
    std::vector<char> causali;
    if (fonte == 1) {
        causali.assign(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0) != 0)
            return rettifica;
    } else if (ctx == nullptr) {
        return rettifica;
    }
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    for (int i = 0; i < riga_causale::NUMERO_RIGHE; ++i) {
        const int codice = fonte == 1 ? pds::intero(causali.data(), cb::CB_CODICE, i)
                                      : leggiParola(ctx->righeCausali[i], rcb::RCB_CODICE);
        if (codice == 0) break;
        if (labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione.data(),
                                                0) != 1)
            continue;
        const char rilevanza = *pds::posto(definizione.data(), ca::CA_RILEVANZA_PRESTITI);
        const bool conta = rilevanza == '1' || (rilevanza == '2' && tipoPrestito == '2') ||
                           (rilevanza == '3' && tipoPrestito != '2');
        if (!conta) continue;
        const Dec valore = positivo(fonte == 1 ? pds::dec(causali.data(), cb::CB_IMPORTO, i)
                                               : pds::dec(ctx->righeCausali[i], rcb::RCB_IMPORTO));
        if (*pds::posto(definizione.data(), ca::CA_SEGNO) == '-')
            rettifica += valore;
        else
            rettifica -= valore;
    }
    return rettifica;
}

void sbCalcolaRataPrestito(const char* ditta, const char* prestito, const char* supplementari,
                           const char* busta, Dec disponibile, Dec nettoAltre, Dec rateQuesto,
                           Dec rateAltri, Dec* rata, int collaboratore) {
    *rata = Dec{};
    const Dec residuo = pds::dec(prestito, pr::PR_RESIDUO_INIZIO_ANNO) -
                        sbImportoRimborsatoPrestitoAnno(ditta, prestito, busta, collaboratore);
    const bool fineRapporto = *pds::posto(busta, bu::BU_CONGUAGLIO_CESSAZIONE) == 'S';
    const bool tuttoAFine = *pds::posto(prestito, pr::PR_RESIDUO_A_FINE_RAPPORTO) == 'S';
    const char tipo = *pds::posto(prestito, pr::PR_TIPO);
    const Dec previsto = pds::dec(prestito, pr::PR_RATA);
    if (tipo == '1') {
        Dec r = fineRapporto && tuttoAFine ? residuo : previsto - rateQuesto;
        if (r > residuo) r = residuo;
        *rata = r;
        return;
    }
    if (!tipoLimitatoDalNetto(tipo)) return;
    const Dec totale = disponibile + nettoAltre + rateQuesto + rateAltri;
    Dec protetto = Dec::dividi(totale, Dec::daIntero(2));
    const Dec protettoAnagrafica =
        supplementari != nullptr ? pds::dec(supplementari, pds::dipa::DA_NETTO_PROTETTO) : Dec{};
    if (!protettoAnagrafica.zero() && protettoAnagrafica > protetto) protetto = protettoAnagrafica;
    Dec spazio = totale - protetto;
    Dec percentuale = pds::dec(prestito, pr::PR_PERCENTUALE);
    if (percentuale.zero()) percentuale = Dec::daIntero(100);
    Dec altreRate;
    Dec condivise;
    const int azienda = aziendaDi(ditta);
    if (*pds::posto(prestito, pr::PR_PERCENTUALE_CONDIVISA) == 'S') {
        sbSommaRatePrestitiMese(azienda, prestito, busta, &percentuale, &altreRate, &condivise,
                                collaboratore);
        if (percentuale > Dec::daIntero(100)) percentuale = Dec::daIntero(100);
    } else {
        sbSommaRatePrestitiMese(azienda, prestito, busta, nullptr, &altreRate, nullptr,
                                collaboratore);
    }
    spazio -= altreRate;
    if (spazio.segno() <= 0) return;
    Dec quota = Dec::dividi(totale * percentuale, Dec::daIntero(100)) - condivise;
    if (quota.segno() <= 0) return;
    if (quota > spazio) quota = spazio;
    Dec r = fineRapporto && tuttoAFine && tipo != '4' ? residuo : previsto;
    if ((tipo == '2' || tipo == '3') && r > residuo) r = residuo;
    if (*pds::posto(prestito, pr::PR_LIMITA_A_QUOTA) == 'S' && r > quota) r = quota;
    r -= rateQuesto;
    *rata = r.segno() < 0 ? Dec{} : r;
}

int fnCancellaPrestitiBusta(int azienda, const char* busta, int collaboratore) {
    Prestiti archivio(percorsoPrestiti(azienda, collaboratore), 'u');
    if (!archivio.aperto()) return 1;
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITO, 0);
    chiaveBusta(busta, r.data());
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    while (esito == 0 && stessaBusta(r.data(), busta)) {
        if (isam::isamdr(archivio.fd(), r.data()) != 0) {
            archivio.errore("Errore <%d> in cancellazione archivio: %s");
            esito = isam::isamrn(archivio.fd(), r.data(), 0);
        } else {
            esito = isam::isamrg(archivio.fd(), r.data(), 0);
        }
    }
    return 0;
}

void sbLeggiImportoTrattenutoPrestiti(int azienda, const char* busta, char* importo,
                                      int collaboratore, int* trovato) {
    Dec totale;
    if (trovato != nullptr) *trovato = 0;
    totale.salva(importo, 7);
    Prestiti archivio(percorsoPrestiti(azienda, collaboratore), 'r');
    if (!archivio.aperto()) return;
    std::vector<char> r(LUNGHEZZA_RECORD_PRESTITO, 0);
    chiaveBusta(busta, r.data());
    pds::setIntero(r.data(), pr::PR_NUMERO, 0);
    int esito = isam::isamrg(archivio.fd(), r.data(), 0);
    while (esito == 0 && stessaBusta(r.data(), busta)) {
        totale += pds::dec(r.data(), pr::PR_RATA);
        if (trovato != nullptr) *trovato = 1;
        esito = isam::isamrn(archivio.fd(), r.data(), 0);
    }
    totale.salva(importo, 7);
}

void sbTrattenutaPrestiti(CalcoloBustaContext* ctx, const char* ditta, const char* supplementari,
                          char* busta, const pds::Campo& importo, int collaboratore) {
    const int azienda = aziendaDi(ditta);
    if (fnCancellaPrestitiBusta(azienda, busta, collaboratore) != 0) return;
    const Dec esclusi = importiEsclusi(busta);
    if (collaboratore == 0) {
        pds::setDec(busta, importo, pds::dec(busta, importo) - esclusi);
        sbAggiornaImportoCausale10445(ctx, busta, importo, '-');
    }
    {
        Prestiti archivio(percorsoPrestiti(azienda, collaboratore), 'r');
        if (!archivio.aperto()) {
            archivio.errore("Errore <%d> in apertura archivio: %s");
        } else {
            std::vector<char> r(LUNGHEZZA_RECORD_PRESTITO, 0);
            const int anno = pds::intero(busta, bu::BU_ANNO);
            const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
            pds::setIntero(r.data(), pr::PR_ANNO, anno);
            pds::setIntero(r.data(), pr::PR_DIPENDENTE, dipendente);
            int esito = isam::isamrg(archivio.fd(), r.data(), 0);
            for (; esito == 0 && pds::intero(r.data(), pr::PR_ANNO) == anno &&
                   pds::intero(r.data(), pr::PR_DIPENDENTE) == dipendente;
                 esito = isam::isamrn(archivio.fd(), r.data(), 0)) {
                if (pds::intero(r.data(), pr::PR_MESE) > 0) continue;
                if (fnIsPrestitoApplicabile(r.data(), busta, collaboratore) == 0) continue;
                const char tipo = *pds::posto(r.data(), pr::PR_TIPO);
                if (tipo != '4' && pds::dec(r.data(), pr::PR_RESIDUO_INIZIO_ANNO).zero()) continue;
                Dec condivisi;
                Dec rettifica;
                if (tipoLimitatoDalNetto(tipo)) {
                    rettifica = sbRettificaNettoCausaliPrestito(busta, 0, ctx, tipo);
                    if (*pds::posto(r.data(), pr::PR_PERCENTUALE_CONDIVISA) == 'S') {
                        sbSommaRatePrestitiMese(azienda, r.data(), busta, nullptr, nullptr,
                                                &condivisi, collaboratore);
                        pds::setDec(busta, importo, pds::dec(busta, importo) + condivisi);
                    }
                }
                pds::setDec(busta, importo, pds::dec(busta, importo) + rettifica);
                const Dec disponibile = pds::dec(busta, importo);
                // The master is copied: the walk's buffer moves on while the movement is written.
                const std::vector<char> prestito = r;
                sbTrattenutaPrestito(prestito.data(), ditta, supplementari, busta, disponibile,
                                     importo, collaboratore);
                pds::setDec(busta, importo, pds::dec(busta, importo) - rettifica - condivisi);
            }
        }
    }
    if (collaboratore == 0) {
        pds::setDec(busta, importo, pds::dec(busta, importo) + esclusi);
        sbAggiornaImportoCausale10445(ctx, busta, importo, '+');
    }
}

int fnCancellaPrestitiImmissione(CalcoloBustaContext* ctx) {
    return fnCancellaPrestitiBusta(std::stoi(ctx->codiceDittaTesto), ctx->recordBusta, 0);
}

}  // namespace kal::payslip
