#include "payslip_engine/causali/elementi_aggiuntivi.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/contesto/aziende_installazione.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/tracciato_host_busta.hpp"
#include "payslip_engine/contesto/valori_modulo.hpp"
#include "payslip_engine/testata/data_riferimento_busta.hpp"
#include "payslip_engine/testata/definizioni_causali.hpp"
#include "payslip_engine/testata/visite_contratto.hpp"
#include "platform/core/decimale.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/causa.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/dipprec.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/tabco.hpp"
#include "platform/descriptors/pag/tabco_voci.hpp"
#include "platform/descriptors/pag/teagcont.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/errori.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/intervallo_apprendista.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/mesi_trascorsi.hpp"
#include "platform/labor/svc4.hpp"
#include "platform/labor/tabelle_contratto.hpp"

namespace kal::payslip {

namespace {

namespace ac = labor::accordi;
namespace bu = pds::buste;
namespace ca = pds::causa;
namespace cb = pds::cbuste;
namespace dip = pds::dip;
namespace dp = pds::dipprec;
namespace rcb = pds::riga_causale_busta;
namespace tc = pds::tabco;
namespace tea = pds::teagcont;
namespace tv = pds::tabco_voci;

constexpr int VAI_AVANTI = 3;
constexpr int FERMATI = 2;
constexpr const char* ARCHIVIO_TEAGCONT = "/usr/pag/base/teagcont";
constexpr const char* ARCHIVIO_TABCO = "/usr/pag/base/tabco";
constexpr const char* CARTELLA_TABELLE = "/usr/pag/base";
// Earlier employments are followed from company to company; a chain that comes back to a company
// already seen would be followed for ever, so it is followed this far at most.
constexpr int PROFONDITA_MASSIMA = 8;

std::string percorsoAzienda(int azienda, const char* archivio) {
    char percorso[64];
    std::snprintf(percorso, sizeof percorso, "/usr/pag/%04d/%s", azienda, archivio);
    return percorso;
}

int aziendaCorrente(const CalcoloBustaContext* ctx) { return std::atoi(ctx->codiceDittaTesto); }

bool leggiDefinizione(int codice, char* definizione) {
    return labor::svc4::LeggiArchivioLire_Euro(codice, 0, ' ', ARCHIVIO_CAUSA, definizione, 0) == 1;
}

std::span<char> immagine(std::vector<char>& r, const isam::ArchivioAperto& a) {
    return {r.data(), static_cast<std::size_t>(a.lunghezzaRecord())};
}

std::vector<char> recordPer(const isam::ArchivioAperto& a) {
    const auto n = static_cast<std::size_t>(a.lunghezzaRecord());
    return std::vector<char>(n > DIMENSIONE_RECORD ? n : DIMENSIONE_RECORD, '\0');
}

bool codiceVuoto(std::string_view codice) {
    return codice.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// ---- The contract record of an agreement ------------------------------------------------------

// The contract record '1' + agreement + variant of "tabco" into `contratto`; true when found.
bool leggiContratto(std::string_view codice, char variante, char* contratto) {
    std::memset(contratto, 0, DIMENSIONE_RECORD);
    pds::setLettera(contratto, tc::TC_TIPO, '1');
    pds::setTesto(contratto, tc::TC_CONTRATTO, codice);
    pds::setLettera(contratto, tc::TC_LIVELLO, variante);
    return labor::svc4::LeggiArchivioLire_Euro(0, 0, '1', ARCHIVIO_TABCO, contratto, 1) == 1;
}

// ---- Employments in force at a date -----------------------------------------------------------

int rapportoInForza(int azienda, int32_t data, int dipendente, int anno, const char* codice,
                    int32_t limite, int profondita);

// An earlier employment of the employee in another company (the company's earlier-employment
// archive) in force at the date, or one in force there.
int rapportoInForzaPrecedente(int azienda, int32_t data, int dipendente, int anno,
                              const char* codice, int32_t limite, int profondita) {
    if (profondita >= PROFONDITA_MASSIMA) return 0;
    isam::ArchivioAperto precedenti(percorsoAzienda(azienda, "dipprec"), 'r', 'm');
    if (!precedenti) return 0;
    std::vector<char> r = recordPer(precedenti);
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    std::vector<std::pair<int, int>> altri;
    for (int rc = precedenti.leggiDaChiave(immagine(r, precedenti)); rc == 0;
         rc = precedenti.leggiSuccessivo(immagine(r, precedenti))) {
        const char* p = r.data();
        if (pds::lettera(p, dp::DPR_TIPO) != 'N' || pds::intero(p, dp::DPR_ANNO) != anno ||
            pds::intero(p, dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int altraAzienda = pds::intero(p, dp::DPR_ALTRA_AZIENDA);
        const int altroDipendente = pds::intero(p, dp::DPR_ALTRO_DIPENDENTE);
        if (pds::lettera(p, dp::DPR_PASSAGGIO_DIRETTO) != 'S' || altraAzienda == 0 ||
            altroDipendente == 0 || altraAzienda == azienda)
            continue;
        altri.emplace_back(altraAzienda, altroDipendente);
    }
    for (const auto& [altraAzienda, altroDipendente] : altri) {
        std::vector<char> anagrafica(DIMENSIONE_RECORD, '\0');
        if (labor::files::fnLAVAccessoAnagraficaDipendentiExW32(
                percorsoAzienda(altraAzienda, "dip").c_str(), anagrafica.data(), anno,
                altroDipendente, labor::files::MODO_LEGGI, 0) == 0) {
            const int32_t assunzione = pds::data(anagrafica.data(), dip::DIP_DATA_ASSUNZIONE);
            const int32_t cessazione = pds::data(anagrafica.data(), dip::DIP_DATA_CESSAZIONE);
            if (assunzione <= data && (cessazione == 0 || cessazione >= data)) return 1;
        }
        if (rapportoInForza(altraAzienda, data, altroDipendente, anno, codice, limite,
                            profondita + 1) == 1)
            return 1;
    }
    return 0;
}

// Another employee code of the same person in the company, hired by the limit date and not yet
// terminated at the date (or with an earlier employment then in force).
int rapportoInForzaAltraMatricola(int azienda, int32_t data, int dipendente, int anno,
                                  const char* codice, int32_t limite, int profondita) {
    const std::string_view persona(codice, dip::DIP_CODICE_LAVORATORE.lunghezza);
    if (codiceVuoto(persona)) return 0;
    isam::ArchivioAperto dipendenti(percorsoAzienda(azienda, "dip"), 'r', 'm');
    if (!dipendenti || dipendenti.selezionaChiave(dip::CHIAVE_LAVORATORE) != 0) return 0;
    std::vector<char> r = recordPer(dipendenti);
    pds::setLettera(r.data(), dip::DIP_TIPO, 'A');
    pds::setIntero(r.data(), dip::DIP_ANNO, anno);
    pds::setTesto(r.data(), dip::DIP_CODICE_LAVORATORE, persona);
    std::vector<int> altri;
    for (int rc = dipendenti.leggiDaChiave(immagine(r, dipendenti)); rc == 0;
         rc = dipendenti.leggiSuccessivo(immagine(r, dipendenti))) {
        const char* a = r.data();
        if (pds::lettera(a, dip::DIP_TIPO) != 'A' || pds::intero(a, dip::DIP_ANNO) != anno ||
            pds::testo(a, dip::DIP_CODICE_LAVORATORE) != persona)
            break;
        const int altro = pds::intero(a, dip::DIP_NUMERO);
        const int32_t assunzione = pds::data(a, dip::DIP_DATA_ASSUNZIONE);
        if (altro == dipendente || assunzione > limite) continue;
        int32_t cessazione = 0;
        if (assunzione <= data)
            cessazione = pds::data(a, dip::DIP_DATA_CESSAZIONE);
        else if (fnDataCessazioneDaBusta(azienda, altro, anno, &cessazione) == 0)
            cessazione = 0;
        if (cessazione == 0 || cessazione >= data) return 1;
        altri.push_back(altro);
    }
    for (const int altro : altri)
        if (rapportoInForzaPrecedente(azienda, data, altro, anno, codice, limite, profondita) == 1)
            return 1;
    return 0;
}

int rapportoInForza(int azienda, int32_t data, int dipendente, int anno, const char* codice,
                    int32_t limite, int profondita) {
    if (rapportoInForzaAltraMatricola(azienda, data, dipendente, anno, codice, limite,
                                      profondita) == 1)
        return 1;
    return rapportoInForzaPrecedente(azienda, data, dipendente, anno, codice, limite, profondita);
}

struct StatoCessazione {
    int trovata = 0;
    int32_t data = 0;
};

int fnVisitaBustaCessazione(char* busta, void* dati) {
    auto* s = static_cast<StatoCessazione*>(dati);
    if (pds::lettera(busta, bu::BU_CONGUAGLIO_CESSAZIONE) != 'S') return 1;
    s->trovata = 1;
    s->data = pds::data(busta, bu::BU_DATA_CESSAZIONE);
    return 2;
}

// ---- What earlier payslips paid of the elements ------------------------------------------------

constexpr int STRINGHE = 3;  // this company, other companies, earlier employments

struct StatoElemento {
    int azienda = 0;  // the company of the payslips walked; 0 the company in work
    int stringa = 0;
    const char* bustaInLavoro = nullptr;
    core::Dec pagato;
    bool mesi[STRINGHE][12] = {};
    core::Dec percentuali[12];
};

bool stessaBusta(const char* a, const char* b) {
    for (const pds::Campo* c :
         {&bu::BU_ANNO, &bu::BU_DIPENDENTE, &bu::BU_MESE, &bu::BU_GENERE, &bu::BU_NUMERO})
        if (std::memcmp(pds::posto(a, *c), pds::posto(b, *c), c->lunghezza) != 0) return false;
    return true;
}

// Payslip visitor of the element: adds what its items of additional elements paid, marks its
// month and keeps the month's percentage (the part-time percentage of a part-time payslip).
int fnVisitaBustaElemento(char* busta, void* dati) {
    auto* s = static_cast<StatoElemento*>(dati);
    const int mese = pds::intero(busta, bu::BU_MESE);
    if (mese < 1 || mese > 12) return 1;
    // The payslip in work, stored by an earlier calculation, pays nothing yet: what it carries is
    // what is being computed now.
    const bool inLavoro =
        s->azienda == 0 && s->bustaInLavoro != nullptr && stessaBusta(busta, s->bustaInLavoro);
    if (!inLavoro) {
        std::vector<char> causali(DIMENSIONE_RECORD, '\0');
        const int rc =
            s->azienda == 0
                ? labor::files::fnLAVLeggiRecordCausaleW32(busta, causali.data(), 1, 0)
                : labor::files::fnLAVLeggiRecordCausaleWithPathNameW32(busta, causali.data(), 1,
                                                                       s->azienda, 0);
        if (rc == 0) {
            std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
            for (int i = 0; i < cb::CB_CODICE.ripetizioni; ++i) {
                const int codice = pds::intero(causali.data(), cb::CB_CODICE, i);
                if (codice == 0) break;
                if (!leggiDefinizione(codice, definizione.data())) continue;
                if (pds::lettera(definizione.data(), ca::CA_ELEMENTO_AGGIUNTIVO) != 'X') continue;
                s->pagato += pds::dec(causali.data(), cb::CB_IMPORTO, i);
            }
        }
    }
    s->mesi[s->stringa][mese - 1] = true;
    s->percentuali[mese - 1] = pds::lettera(busta, bu::BU_PART_TIME) == 'P'
                                   ? pds::dec(busta, bu::BU_PERCENTUALE_PART_TIME)
                                   : core::Dec::daIntero(100);
    return 1;
}

using Visitate = std::set<std::pair<int, int>>;

void scorriBuste(StatoElemento& s, int azienda, int stringa, int dipendente, int anno, int daMese,
                 int aMese) {
    s.azienda = azienda;
    s.stringa = stringa;
    if (azienda == 0)
        labor::files::fnLAVFunzioneStandardLetturaBusteW32(anno, daMese, dipendente, "AB", 0,
                                                           aMese, ' ', 0, 0,
                                                           fnVisitaBustaElemento, &s);
    else
        labor::files::fnLAVFunzioneStandardLetturaBusteExW32(
            percorsoAzienda(azienda, "buste").c_str(), anno, daMese, dipendente, "AB", 0, aMese,
            ' ', 0, 0, fnVisitaBustaElemento, &s);
}

// The payslips of the person in the other companies of the installation, under his tax code.
void sbImportoElementoAltreAziende(StatoElemento& s, int corrente, std::string_view persona,
                                   int anno, int daMese, int aMese, Visitate& visitate) {
    if (codiceVuoto(persona)) return;
    for (const int azienda : fnAltreAziendeInstallazione(corrente)) {
        isam::ArchivioAperto dipendenti(percorsoAzienda(azienda, "dip"), 'r', 'm');
        if (!dipendenti || dipendenti.selezionaChiave(dip::CHIAVE_LAVORATORE) != 0) continue;
        std::vector<char> r = recordPer(dipendenti);
        pds::setLettera(r.data(), dip::DIP_TIPO, 'A');
        pds::setIntero(r.data(), dip::DIP_ANNO, anno);
        pds::setTesto(r.data(), dip::DIP_CODICE_LAVORATORE, persona);
        std::vector<int> codici;
        for (int rc = dipendenti.leggiDaChiave(immagine(r, dipendenti)); rc == 0;
             rc = dipendenti.leggiSuccessivo(immagine(r, dipendenti))) {
            const char* a = r.data();
            if (pds::lettera(a, dip::DIP_TIPO) != 'A' || pds::intero(a, dip::DIP_ANNO) != anno ||
                pds::testo(a, dip::DIP_CODICE_LAVORATORE) != persona)
                break;
            codici.push_back(pds::intero(a, dip::DIP_NUMERO));
        }
        for (const int codice : codici)
            if (visitate.insert({azienda, codice}).second)
                scorriBuste(s, azienda, 1, codice, anno, daMese, aMese);
    }
}

// The payslips of the employments the employee had before coming to this company directly.
void sbImportoElementoRapportiPrecedenti(StatoElemento& s, int corrente, int dipendente, int anno,
                                         int daMese, int aMese, Visitate& visitate) {
    isam::ArchivioAperto precedenti(percorsoAzienda(corrente, "dipprec"), 'r', 'm');
    if (!precedenti) return;
    std::vector<char> r = recordPer(precedenti);
    pds::setLettera(r.data(), dp::DPR_TIPO, 'N');
    pds::setIntero(r.data(), dp::DPR_ANNO, anno);
    pds::setIntero(r.data(), dp::DPR_DIPENDENTE, dipendente);
    std::vector<std::pair<int, int>> altri;
    for (int rc = precedenti.leggiDaChiave(immagine(r, precedenti)); rc == 0;
         rc = precedenti.leggiSuccessivo(immagine(r, precedenti))) {
        const char* p = r.data();
        if (pds::lettera(p, dp::DPR_TIPO) != 'N' || pds::intero(p, dp::DPR_ANNO) != anno ||
            pds::intero(p, dp::DPR_DIPENDENTE) != dipendente)
            break;
        const int azienda = pds::intero(p, dp::DPR_ALTRA_AZIENDA);
        const int codice = pds::intero(p, dp::DPR_ALTRO_DIPENDENTE);
        if (pds::lettera(p, dp::DPR_PASSAGGIO_DIRETTO) == 'S' && azienda != 0 && codice != 0)
            altri.emplace_back(azienda, codice);
    }
    // A payslip already walked under the person's tax code is not counted twice.
    for (const auto& [azienda, codice] : altri)
        if (visitate.insert({azienda, codice}).second)
            scorriBuste(s, azienda, 2, codice, anno, daMese, aMese);
}

// ---- The element visitors ----------------------------------------------------------------------

struct FormaElemento {
    const pds::Campo& causale;
    const pds::Campo& importo;
    const pds::Campo& tipoRiga;
    const pds::Campo& mese;
    const pds::Campo& anno;
    const pds::Campo& data;
    const pds::Campo& proporzionato;
    const pds::Campo& meseInizio;
    const pds::Campo& annoInizio;
    const pds::Campo& meseFine;
    const pds::Campo& annoFine;
};

const FormaElemento ORDINARIO{tv::TV_ELA_CAUSALE,      tv::TV_ELA_IMPORTO,    tv::TV_ELA_TIPO_RIGA,
                              tv::TV_ELA_MESE,         tv::TV_ELA_ANNO,       tv::TV_ELA_DATA,
                              tv::TV_ELA_PROPORZIONATO, tv::TV_ELA_MESE_INIZIO,
                              tv::TV_ELA_ANNO_INIZIO,  tv::TV_ELA_MESE_FINE,  tv::TV_ELA_ANNO_FINE};
const FormaElemento APPRENDISTA{
    tv::TV_ELAA_CAUSALE,      tv::TV_ELAA_IMPORTO,     tv::TV_ELAA_TIPO_RIGA,
    tv::TV_ELAA_MESE,         tv::TV_ELAA_ANNO,        tv::TV_ELAA_DATA,
    tv::TV_ELAA_PROPORZIONATO, tv::TV_ELAA_MESE_INIZIO, tv::TV_ELAA_ANNO_INIZIO,
    tv::TV_ELAA_MESE_FINE,    tv::TV_ELAA_ANNO_FINE};

// The start of the current employment: for an employee the master's date at 205 when set; then
// the payslip's hiring date, else the master's.
int32_t inizioRapporto(const CalcoloBustaContext* ctx, bool apprendista) {
    const char* anagrafica = ctx->anagraficaDipendente;
    if (!apprendista) {
        const int32_t d = pds::data(anagrafica, dip::DIP_DATA_INIZIO_RAPPORTO);
        if (d != 0) return d;
    }
    const int32_t d = pds::data(ctx->recordBusta, bu::BU_DATA_ASSUNZIONE);
    return d != 0 ? d : pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
}

// An element dated before the current employment began is due only to a person then in force
// elsewhere (another employee code of his, or the employment he came from).
bool dovutoAllaData(CalcoloBustaContext* ctx, const char* record, const FormaElemento& f,
                    bool apprendista) {
    const int32_t data = pds::data(record, f.data);
    const int32_t inizio = inizioRapporto(ctx, apprendista);
    if (data == 0 || data >= inizio) return true;
    const char* anagrafica = ctx->anagraficaDipendente;
    return fnRapportoInForzaAllaData(aziendaCorrente(ctx), data,
                                     pds::intero(anagrafica, dip::DIP_NUMERO),
                                     pds::intero(ctx->recordBusta, bu::BU_ANNO),
                                     pds::posto(anagrafica, dip::DIP_CODICE_LAVORATORE),
                                     inizio) == 1;
}

int visitaElemento(char* record, void* dati, const FormaElemento& f, bool apprendista) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (s == nullptr || s->ctx == nullptr || s->ctx->recordBusta == nullptr) return FERMATI;
    CalcoloBustaContext* ctx = s->ctx;
    const char* busta = ctx->recordBusta;
    if (apprendista) {
        const int selettore = pds::intero(record, tv::TV_ELAA_SELETTORE);
        if (selettore != 0 && s->filtro != 0 && s->recordFiltro != nullptr &&
            selettore != pds::intero(s->recordFiltro, tv::TV_INT_NUMERO))
            return VAI_AVANTI;
    }
    const int codice = pds::intero(record, f.causale);
    std::vector<char> definizione(DIMENSIONE_RECORD, '\0');
    if (!leggiDefinizione(codice, definizione.data())) return VAI_AVANTI;
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    if (apprendista) {
        if (genere != 'B' || numero != 0) return VAI_AVANTI;
    } else {
        const char opzione = pds::lettera(busta, bu::BU_SOTTOGENERE);
        if (genere == 'A' && (opzione == 'T' || opzione == 'Q')) return VAI_AVANTI;
        if (numero >= 1) return VAI_AVANTI;
    }
    const char tipoRiga = pds::lettera(record, f.tipoRiga);
    if (fnCausaleEsclusaTipoBusta(ctx, codice) != 0 || tipoRiga != s->tipoRiga) return VAI_AVANTI;
    if (pds::intero(record, f.anno) != pds::intero(busta, bu::BU_ANNO) ||
        pds::intero(record, f.mese) != pds::intero(busta, bu::BU_MESE))
        return VAI_AVANTI;
    if (!dovutoAllaData(ctx, record, f, apprendista)) return VAI_AVANTI;
    char importo[7];
    std::memcpy(importo, pds::posto(record, f.importo), sizeof importo);
    if (pds::lettera(record, f.proporzionato) == 'S') {
        char dovuto[7];
        sbImportoElementoContrattuale(ctx, dovuto, pds::posto(record, f.importo),
                                      pds::intero(record, f.annoInizio),
                                      pds::intero(record, f.annoFine),
                                      pds::intero(record, f.meseInizio),
                                      pds::intero(record, f.meseFine), ctx->anagraficaDipendente);
        std::memcpy(importo, dovuto, sizeof importo);
    }
    const core::Dec valore = core::Dec::carica(importo, sizeof importo);
    if (valore.zero()) return VAI_AVANTI;
    if (s->indice < 0 || s->indice >= riga_causale::NUMERO_RIGHE) {
        s->grigliaPiena = 1;
        return FERMATI;
    }
    char* r = riga(ctx, s->indice);
    pds::setLettera(r, rcb::RCB_TIPO, tipoRiga);
    pds::setDec(r, rcb::RCB_IMPORTO_UNITARIO, valore);
    scriviParola(r, rcb::RCB_CODICE, codice);
    ++s->indice;
    return VAI_AVANTI;
}

// ---- The element walks -------------------------------------------------------------------------

void segnalaErrore(int esito, const ac::StrutturaArchTabco& richiesta, const char* archivio) {
    const std::string testo =
        ac::fnTestoErroreTabco(esito, richiesta, archivio, isam::get_iserrno());
    sbErroreBusta(99, testo.c_str());
}

// The request of the elements of the table: the table's agreement and variant, the worker kind,
// the employee's level; false when the table, its contract record or the level is missing.
bool richiestaElementi(CalcoloBustaContext* ctx, char genere, ac::StrutturaArchTabco* richiesta) {
    if (pds::lettera(ctx->recordDitta, pds::ditte::DT_ELEMENTI_AGGIUNTIVI) != 'S') return false;
    std::vector<char> tabella(DIMENSIONE_RECORD, '\0');
    const int codice = fnCodiceTabellaTeagcont(ctx, tabella.data());
    if (codice == 0) return false;
    std::vector<char> contratto(DIMENSIONE_RECORD, '\0');
    if (!leggiContratto(pds::testo(tabella.data(), tea::TEA_CONTRATTO),
                        pds::lettera(tabella.data(), tea::TEA_VARIANTE), contratto.data()))
        return false;
    ac::sbImpostaStruttura_ArchTabcoW32(richiesta, CARTELLA_TABELLE, '1',
                                        pds::intero(tabella.data(), tea::TEA_CONTRATTO_NUMERO),
                                        pds::lettera(tabella.data(), tea::TEA_VARIANTE), genere);
    const char* anagrafica = ctx->anagraficaDipendente;
    std::memcpy(richiesta->TestoLivello, pds::posto(anagrafica, dip::DIP_LIVELLO_QUALIFICA),
                sizeof richiesta->TestoLivello);
    int32_t progressivo = pds::intero(anagrafica, dip::DIP_PROGRESSIVO_LIVELLO);
    if (progressivo == 0) {
        const int esito = ac::fnLetturaProgressivoLivelloW32(richiesta, &progressivo);
        if (esito < 0) {
            segnalaErrore(esito, *richiesta, "tabcoliv");
            return false;
        }
    }
    if (progressivo == 0) return false;
    richiesta->Progressivo = progressivo;
    richiesta->Tabella = codice;
    return true;
}

void scorriElementi(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio,
                    const ac::StrutturaArchTabco& richiesta, ac::VisitatoreTabco visitatore,
                    int filtro, const char* intervallo) {
    StatoVisitaContratto stato;
    stato.tipoRiga = tipoRiga;
    stato.indice = *conteggio;
    stato.ctx = ctx;
    stato.filtro = filtro;
    stato.recordFiltro = intervallo;
    const int esito = ac::fnLetturaArchivioTabcoELAGG_W32(&richiesta, visitatore, &stato);
    if (esito < 0) {
        segnalaErrore(esito, richiesta, "tabcoela");
        return;
    }
    *conteggio = stato.indice;
}

bool grigliaConRighe(const CalcoloBustaContext* ctx, const int* conteggio) {
    return ctx != nullptr && ctx->recordBusta != nullptr && conteggio != nullptr &&
           *conteggio >= 0 && *conteggio < riga_causale::NUMERO_RIGHE;
}

// The request of the apprentice's interval of the table: his apprenticeship from the level's date
// (the hiring when it has none), at the payslip's reference date.
ac::StrutturaIntervalloApprendista intervalloApprendista(CalcoloBustaContext* ctx,
                                                         const ac::StrutturaArchTabco& richiesta) {
    const char* anagrafica = ctx->anagraficaDipendente;
    ac::StrutturaIntervalloApprendista s{};
    s.Richiesta = richiesta;
    s.InizioApprendistato = pds::data(anagrafica, dip::DIP_DATA_LIVELLO);
    if (s.InizioApprendistato == 0)
        s.InizioApprendistato = pds::data(anagrafica, dip::DIP_DATA_ASSUNZIONE);
    sbDataRiferimentoBusta(ctx, &s.DataRiferimento);
    s.TipoRiferimento = 2;
    s.Ditta = aziendaCorrente(ctx);
    s.Busta = ctx->recordBusta;
    return s;
}

}  // namespace

int fnLeggiTabellaTeagcont(int codice, char* record) {
    if (record == nullptr) return -1;
    isam::ArchivioAperto tabella(ARCHIVIO_TEAGCONT, 'r', 'm');
    if (!tabella) {
        sbErroreAperturaArchivio(ARCHIVIO_TEAGCONT, tabella.errore());
        return -1;
    }
    if (tabella.lunghezzaRecord() != tea::tracciato.lunghezza) {
        sbErroreAperturaArchivio(ARCHIVIO_TEAGCONT, isam::ELUNGHEZZA);
        return -1;
    }
    std::vector<char> r(static_cast<std::size_t>(tea::tracciato.lunghezza), '\0');
    pds::setLettera(r.data(), tea::TEA_TIPO, 'A');
    pds::setIntero(r.data(), tea::TEA_CODICE, codice);
    if (tabella.leggiEsatto(r) != 0) return 1;
    std::memcpy(record, r.data(), r.size());
    return 0;
}

int fnCodiceTabellaTeagcont(CalcoloBustaContext* ctx, char* record) {
    if (ctx == nullptr || record == nullptr || ctx->recordBusta == nullptr) return 0;
    int codice =
        pds::intero(ctx->datiSupplementariDipendente, pds::dipa::DA_TABELLA_ELEMENTI_AGGIUNTIVI);
    if (codice == 0) {
        // The company's table counts when it belongs to the company's agreement and variant.
        const char* ditta = ctx->recordDitta;
        const int tabellaDitta = pds::intero(ditta, pds::ditte::DT_TABELLA_ELEMENTI_AGGIUNTIVI);
        if (tabellaDitta != 0 && fnLeggiTabellaTeagcont(tabellaDitta, record) == 0 &&
            pds::testo(record, tea::TEA_CONTRATTO) ==
                pds::testo(ditta, pds::ditte::DT_CONTRATTO_SGRAVI) &&
            pds::lettera(record, tea::TEA_VARIANTE) ==
                pds::lettera(ditta, pds::ditte::DT_LIVELLO_SGRAVI))
            return tabellaDitta;
        // Else the table the contract record of the payslip's agreement names.
        const char* busta = ctx->recordBusta;
        std::string_view contratto = pds::testo(busta, bu::BU_CONTRATTO);
        char variante = pds::lettera(busta, bu::BU_LIVELLO);
        if (codiceVuoto(contratto)) {
            contratto = pds::testo(ctx->anagraficaDipendente, dip::DIP_CONTRATTO);
            variante = pds::lettera(ctx->anagraficaDipendente, dip::DIP_LIVELLO);
        }
        std::vector<char> tabco(DIMENSIONE_RECORD, '\0');
        if (!leggiContratto(contratto, variante, tabco.data())) return 0;
        codice = pds::intero(tabco.data(), tc::TC_TABELLA_ELEMENTI_AGGIUNTIVI);
    }
    if (codice == 0 || fnLeggiTabellaTeagcont(codice, record) != 0) return 0;
    return codice;
}

int fnVisitaElementoAggiuntivo(char* record, void* stato) {
    return visitaElemento(record, stato, ORDINARIO, false);
}

int fnVisitaElementoAggiuntivoApprendista(char* record, void* stato) {
    return visitaElemento(record, stato, APPRENDISTA, true);
}

void sbImportoElementoContrattuale(CalcoloBustaContext* ctx, char* risultato, const char* importo,
                                   int annoInizio, int annoFine, int meseInizio, int meseFine,
                                   const char* anagrafica) {
    if (risultato == nullptr) return;
    core::Dec().salva(risultato, 7);
    if (ctx == nullptr || importo == nullptr || anagrafica == nullptr) return;
    const int mesiPeriodo =
        labor::svc5::fnMesiTrascorsiW32(annoInizio, meseInizio, annoFine, meseFine);
    if (mesiPeriodo <= 0 || meseInizio < 1 || meseInizio > 12 || meseFine < 1 || meseFine > 12)
        return;
    const core::Dec elemento = core::Dec::carica(importo, 7);
    const core::Dec mensile = core::Dec::dividi(elemento, core::Dec::daIntero(mesiPeriodo));
    const int corrente = aziendaCorrente(ctx);
    const int dipendente = pds::intero(anagrafica, dip::DIP_NUMERO);
    const std::string_view persona = pds::testo(anagrafica, dip::DIP_CODICE_LAVORATORE);
    const core::Dec cento = core::Dec::daIntero(100);
    core::Dec dovuto;
    core::Dec pagato;
    int contati = 0;
    bool ridotti = false;
    for (int anno = annoInizio; anno <= annoFine; ++anno) {
        const int daMese = anno == annoInizio ? meseInizio : 1;
        const int aMese = anno == annoFine ? meseFine : 12;
        StatoElemento s;
        s.bustaInLavoro = ctx->recordBusta;
        Visitate visitate;
        visitate.insert({corrente, dipendente});
        scorriBuste(s, 0, 0, dipendente, anno, daMese, aMese);
        sbImportoElementoAltreAziende(s, corrente, persona, anno, daMese, aMese, visitate);
        sbImportoElementoRapportiPrecedenti(s, corrente, dipendente, anno, daMese, aMese,
                                            visitate);
        pagato += s.pagato;
        for (int m = daMese; m <= aMese; ++m) {
            if (!s.mesi[0][m - 1] && !s.mesi[1][m - 1] && !s.mesi[2][m - 1]) continue;
            ++contati;
            const core::Dec percentuale = s.percentuali[m - 1];
            if (percentuale != cento) ridotti = true;
            dovuto += core::Dec::dividi(mensile * percentuale, cento);
        }
    }
    if (!ridotti && contati == mesiPeriodo) {
        dovuto = elemento;
    } else {
        char arrotondato[7];
        dovuto.salva(arrotondato, sizeof arrotondato);
        labor::svc4::fnArrotondLire_EuroW32(arrotondato, 0, valoriModulo().flagValuta);
        dovuto = core::Dec::carica(arrotondato, sizeof arrotondato);
    }
    const core::Dec residuo = pagato < dovuto ? dovuto - pagato : core::Dec();
    residuo.salva(risultato, 7);
}

int fnRapportoInForzaAllaData(int azienda, int32_t data, int dipendente, int anno,
                              const char* codicePersona, int32_t limite) {
    if (codicePersona == nullptr) return 0;
    return rapportoInForza(azienda, data, dipendente, anno, codicePersona, limite, 0);
}

int fnDataCessazioneDaBusta(int azienda, int dipendente, int anno, int32_t* data) {
    StatoCessazione s;
    labor::files::fnLAVFunzioneStandardLetturaBusteExW32(percorsoAzienda(azienda, "buste").c_str(),
                                                         anno, 1, dipendente, "B", 0, 12, ' ', 0,
                                                         0, fnVisitaBustaCessazione, &s);
    if (s.trovata == 0) return 0;
    if (data != nullptr) *data = s.data;
    return 1;
}

void sbInserisciElementiTeagcont(CalcoloBustaContext* ctx, char tipoRiga, int* conteggio) {
    if (!grigliaConRighe(ctx, conteggio)) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaElementi(ctx, 'N', &richiesta)) return;
    scorriElementi(ctx, tipoRiga, conteggio, richiesta, fnVisitaElementoAggiuntivo, 0, nullptr);
}

void sbInserisciElementiTeagcontApprendista(CalcoloBustaContext* ctx, char tipoRiga,
                                            int* conteggio) {
    if (!grigliaConRighe(ctx, conteggio)) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaElementi(ctx, 'A', &richiesta)) return;
    ac::StrutturaIntervalloApprendista s = intervalloApprendista(ctx, richiesta);
    char intervallo[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA] = {};
    int32_t trovato = 0;
    const int esito = ac::sbLeggiIntervalloApprendistaW32(&s, intervallo, &trovato);
    if (esito < 0) {
        segnalaErrore(esito, richiesta, "tabcoint");
        return;
    }
    scorriElementi(ctx, tipoRiga, conteggio, richiesta, fnVisitaElementoAggiuntivoApprendista,
                   static_cast<int>(trovato), intervallo);
}

// The notices of the elements due in the month, for the level and for the apprentice.
namespace {

int visitaAvviso(char* record, void* dati, const FormaElemento& f, bool apprendista) {
    auto* s = static_cast<StatoVisitaContratto*>(dati);
    if (s == nullptr || s->ctx == nullptr || s->ctx->recordBusta == nullptr) return FERMATI;
    CalcoloBustaContext* ctx = s->ctx;
    const char* busta = ctx->recordBusta;
    if (apprendista) {
        const int selettore = pds::intero(record, tv::TV_ELAA_SELETTORE);
        if (selettore != 0 && s->filtro != 0 && s->recordFiltro != nullptr &&
            selettore != pds::intero(s->recordFiltro, tv::TV_INT_NUMERO))
            return VAI_AVANTI;
    }
    if (pds::lettera(busta, bu::BU_GENERE) != 'B' || pds::intero(busta, bu::BU_NUMERO) != 0)
        return VAI_AVANTI;
    if (fnCausaleEsclusaTipoBusta(ctx, pds::intero(record, f.causale)) != 0 ||
        pds::lettera(record, f.tipoRiga) != s->tipoRiga)
        return VAI_AVANTI;
    if (pds::intero(record, f.anno) != pds::intero(busta, bu::BU_ANNO) ||
        pds::intero(record, f.mese) != pds::intero(busta, bu::BU_MESE))
        return VAI_AVANTI;
    if (!dovutoAllaData(ctx, record, f, apprendista)) return VAI_AVANTI;
    sbAvvisoElementiContrattualiAggiuntivi();
    return FERMATI;
}

}  // namespace

int fnVisitaAvvisoElementoAggiuntivo(char* record, void* stato) {
    return visitaAvviso(record, stato, ORDINARIO, false);
}

int fnVisitaAvvisoElementoAggiuntivoApprendista(char* record, void* stato) {
    return visitaAvviso(record, stato, APPRENDISTA, true);
}

void sbAvvisoElementiContrattualiAggiuntivi() {
    fnMessaggioBusta(12, 12, 0, 12,
                     "                   EROGAZIONE ELEMENTI CONTRATTUALI AGGIUNTIVI\n\n"
                     "L'importo esposto in busta verr\xe0 riproporzionato in base alla "
                     "tipologia del lavoratore ed al periodo nel quale lo stesso risulta in forza "
                     "presso l'azienda.\n"
                     "L'elemento contrattuale aggiuntivo verr\xe0 comunque erogato fino a "
                     "concorrenza degli importi erogati al lavoratore,\n"
                     "considerati aggiuntivi rispetto ai minimi contrattuali.");
}

void sbVerificaProgressioneLivello(CalcoloBustaContext* ctx, char codice) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaElementi(ctx, 'N', &richiesta)) return;
    int conteggio = 0;
    scorriElementi(ctx, codice, &conteggio, richiesta, fnVisitaAvvisoElementoAggiuntivo, 0,
                   nullptr);
}

void sbVerificaProgressioneLivelloApprendista(CalcoloBustaContext* ctx, char codice) {
    if (ctx == nullptr || ctx->recordBusta == nullptr) return;
    ac::StrutturaArchTabco richiesta;
    if (!richiestaElementi(ctx, 'A', &richiesta)) return;
    ac::StrutturaIntervalloApprendista s = intervalloApprendista(ctx, richiesta);
    char intervallo[ac::LUNGHEZZA_INTERVALLO_APPRENDISTA] = {};
    int32_t trovato = 0;
    if (ac::sbLeggiIntervalloApprendistaW32(&s, intervallo, &trovato) < 0) return;
    int conteggio = 0;
    scorriElementi(ctx, codice, &conteggio, richiesta, fnVisitaAvvisoElementoAggiuntivoApprendista,
                   static_cast<int>(trovato), intervallo);
}

}  // namespace kal::payslip
