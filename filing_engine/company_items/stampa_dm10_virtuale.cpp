#include "filing_engine/company_items/stampa_dm10_virtuale.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "filing_engine/archives/archivi_dichiarazione.hpp"
#include "filing_engine/archives/avanzamento_stampa.hpp"
#include "filing_engine/archives/cornice_stampa.hpp"
#include "filing_engine/archives/letture_azienda.hpp"
#include "filing_engine/archives/posizioni_inps.hpp"
#include "filing_engine/archives/progresso.hpp"
#include "filing_engine/posting/codici_dm10.hpp"
#include "filing_engine/posting/file_quadratura_lavoratori.hpp"
#include "platform/base/file.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/base/testi.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/base/studio.hpp"
#include "platform/descriptors/base/tqual.hpp"
#include "platform/descriptors/base/unica.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/dm10vir.hpp"
#include "platform/descriptors/home/riga_quadratura_lavoratori.hpp"
#include "platform/descriptors/home/stampa_parametri.hpp"
#include "platform/descriptors/lav/atele.hpp"
#include "platform/descriptors/lav/mtele.hpp"
#include "platform/descriptors/lav/parametri.hpp"
#include "platform/descriptors/lav/tele_r.hpp"
#include "platform/descriptors/pag/codm10.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/inps.hpp"
#include "platform/descriptors/pag/stampa_dm10vir.hpp"
#include "platform/descriptors/pag/tabqu.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/svc4.hpp"

namespace kal::filing {

namespace {

namespace at = pds::atele;
namespace dv = pds::dm10vir;
namespace sv = pds::stampa_dm10vir;
namespace mt = pds::mtele;
namespace tr = pds::tele_r;
namespace un = pds::unica;
namespace par = pds::parametri;
namespace rq = pds::riga_quadratura_lavoratori;
namespace sp = pds::stampa_parametri;
using core::Dec;

constexpr const char* ATELE = "/usr/lav/base/atele";
constexpr const char* FORMATO_APERTURA = "Errore <%d> in apertura archivio: %s";
constexpr int LUNGHEZZA_ATELE = 512;
constexpr int LUNGHEZZA_RECORD = 2048;
constexpr int LUNGHEZZA_POSIZIONE = 10;
constexpr int LUNGHEZZA_CODICE = 4;
constexpr int CODICE_TABELLA_QUALIFICHE = 50;
// Qualification descriptions.
constexpr const char* TQUAL = "/usr/base/tqual";
constexpr int LAYOUT_RIGA = 14;
constexpr int LUNGHEZZA_UNICA = 4096;
// Studio settings.
constexpr const char* STUDIO = "/usr/base/studio";

// The two addresses of the company's unique master record.
struct Indirizzo {
    const pds::Campo& via;
    const pds::Campo& cap;
    const pds::Campo& comune;
    const pds::Campo& provincia;
};
constexpr Indirizzo PRIMO_INDIRIZZO{un::AU_CAMPO_96, un::AU_CAP_131, un::AU_COMUNE_136,
                                    un::AU_SEDE_161};
constexpr Indirizzo SECONDO_INDIRIZZO{un::AU_CAMPO_194, un::AU_CAP_229, un::AU_COMUNE_234,
                                      un::AU_SEDE_259};

constexpr int SEZIONE_RIGA = 1;
constexpr int PARTE_TOTALI = 1;

char* area(char* stampa) {
    return pds::posto(stampa, sp::SP_AREA_TESTO);
}
const char* opzioni(const char* stampa) {
    return pds::posto(stampa, sp::SP_OPZIONI);
}
int aziendaOpzioni(const char* stampa) {
    return pds::intero(opzioni(stampa), par::PAR_AZIENDA);
}
bool vuoto(const char* testo, int lunghezza) {
    for (int i = 0; i < lunghezza; ++i)
        if (testo[i] != ' ' && testo[i] != '\0') return false;
    return true;
}
std::string percorsoHome(const char* nome) {
    return env::KalGetEnv32("HOME") + "/" + nome;
}
std::string percorsoDm10Vir() {
    return percorsoHome("dm10vir");
}

// Clears the text area for a line with the line's blank layout; a layout the declaration records
// do not know leaves it all zero, so that no field of the previous line stays.
void svuotaAreaRiga(char* a) {
    if (labor::svc4::fnLAVAzzeraBufferConLimiteW32(a, LUNGHEZZA_RECORD_STAMPA, LAYOUT_RIGA) != 0)
        std::memset(a, 0, LUNGHEZZA_RECORD_STAMPA);
}

int centesimi(Dec aliquota) {
    return static_cast<int>((aliquota * Dec::daIntero(100)).parteIntera());
}

// The work record of a side and code in `record`, positioned: true when it exists.
bool leggiChiave(int fd, char* record) {
    std::vector<char> letto(record, record + LUNGHEZZA_RECORD_DM10_VIRTUALE);
    if (isam::isamrk(fd, letto.data(), 0) != 0) return false;
    std::memcpy(record, letto.data(), LUNGHEZZA_RECORD_DM10_VIRTUALE);
    return true;
}

// The work records of a side in key order.
std::vector<std::string> recordLato(char lato) {
    std::vector<std::string> v;
    isam::ArchivioAperto a(percorsoDm10Vir(), 'r', 'm');
    if (!a) return v;
    std::string r(static_cast<std::size_t>(a.lunghezzaRecord()), '\0');
    for (int rc = a.leggiPrimo(r); rc == 0; rc = a.leggiSuccessivo(r))
        if (lato == ' ' || pds::lettera(r, dv::DV_LATO) == lato) v.push_back(r);
    return v;
}

}  // namespace

int fnCreaArchivioDm10Vir() {
    const std::string percorso = percorsoDm10Vir();
    sbCancellaFileArchivio(percorso.c_str());
    isam::DescrizioneChiave chiave{};
    chiave.numeroParti = 3;
    chiave.parti[0] = pds::parteChiave(dv::DV_LATO);
    chiave.parti[1] = pds::parteChiave(dv::DV_CODICE);
    chiave.parti[2] = pds::parteChiave(dv::DV_ALIQUOTA_CENTESIMI);
    const int fd =
        isam::ais_build(percorso.c_str(), LUNGHEZZA_RECORD_DM10_VIRTUALE, 0, &chiave, 1, 'C') == 0
            ? isam::isamoo(percorso.c_str(), 'u', 'a')
            : -1;
    if (fd < 0) base::errdisp(2, "creazione archivio (HOME)/dm10vir");
    return fd;
}

int fnLeggiDescrizioneQualifica(char lettera, char* descrizione) {
    isam::ArchivioAperto a(TQUAL, 'r', 'm');
    if (!a) return 1;
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    pds::setLettera(r, pds::tqual::TQL_TIPO, 'A');
    pds::setLettera(r, pds::tqual::TQL_CATEGORIA, lettera);
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(descrizione, pds::posto(r.data(), pds::tqual::TQL_DESCRIZIONE),
                pds::tqual::TQL_DESCRIZIONE.lunghezza);
    return 0;
}

void sbScriviRigaDm10Virtuale(char* /*stampa*/, int fd, const char* /*atele*/, const char* mtele,
                              const char* teleR, const char* riga) {
    const bool lavoratore = mtele != nullptr && teleR != nullptr;
    if (!lavoratore && riga == nullptr) return;
    char lato = 'D';
    char codice[LUNGHEZZA_CODICE];
    std::memset(codice, ' ', sizeof codice);
    Dec aliquota;
    if (lavoratore) {
        const int qualifica = pds::intero(mtele, mt::MT_QUALIFICA);
        if (qualifica != 0) {
            std::vector<char> tabella(LUNGHEZZA_RECORD, ' ');
            if (labor::svc4::LeggiArchivioLire_Euro(qualifica, 1, CODICE_TABELLA_QUALIFICHE,
                                                    "/usr/pag/base/tabqu", tabella.data(), 1) == 1)
                std::memcpy(codice,
                            pds::posto(tabella.data(), pds::lettera(teleR, tr::TR_834) == 'S'
                                                           ? pds::tabqu::TQ_CODICE_CONTRIBUTO_S
                                                           : pds::tabqu::TQ_CODICE_CONTRIBUTO),
                            LUNGHEZZA_CODICE);
        } else {
            std::memcpy(codice, " -- ", LUNGHEZZA_CODICE);
        }
        aliquota = pds::dec(teleR, tr::TR_ALIQUOTA);
        for (const pds::Campo* c :
             {&tr::TR_IMPORTO_ULTERIORE_BUSTA, &tr::TR_ALIQUOTA_ENTE_SPETTACOLO})
            if (pds::dec(teleR, *c).segno() > 0) aliquota += pds::dec(teleR, *c);
    } else {
        lato = pds::lettera(riga, rq::RQ_TIPO) == 'A' ? 'D' : 'C';
        std::memcpy(codice, pds::posto(riga, rq::RQ_CODICE), LUNGHEZZA_CODICE);
    }
    std::vector<char> r(LUNGHEZZA_RECORD_DM10_VIRTUALE, ' ');
    char* v = r.data();
    pds::setLettera(v, dv::DV_LATO, lato);
    std::memcpy(pds::posto(v, dv::DV_CODICE), codice, LUNGHEZZA_CODICE);
    pds::setIntero(v, dv::DV_ALIQUOTA_CENTESIMI, centesimi(aliquota));
    const bool esiste = leggiChiave(fd, v);
    if (!esiste) {
        pds::setDec(v, dv::DV_ALIQUOTA, aliquota);
        pds::setIntero(v, dv::DV_LAVORATORI, 0);
        pds::setIntero(v, dv::DV_GIORNI, 0);
        for (const pds::Campo* c : {&dv::DV_IMPONIBILE, &dv::DV_DARE, &dv::DV_AVERE})
            pds::setDec(v, *c, Dec{});
    }
    char* d = pds::posto(v, dv::DV_DESCRIZIONE);
    if (lavoratore) {
        pds::setIntero(v, dv::DV_LAVORATORI,
                       static_cast<int16_t>(pds::intero(v, dv::DV_LAVORATORI) + 1));
        pds::setIntero(v, dv::DV_GIORNI,
                       static_cast<int16_t>(pds::intero(v, dv::DV_GIORNI) +
                                            pds::intero(teleR, tr::TR_GIORNI_RETRIBUITI)));
        pds::setDec(v, dv::DV_IMPONIBILE,
                    pds::dec(v, dv::DV_IMPONIBILE) + pds::dec(teleR, tr::TR_IMPONIBILE));
        pds::setDec(v, dv::DV_DARE, pds::dec(v, dv::DV_DARE) + pds::dec(teleR, tr::TR_CONTRIBUTO));
        if (!esiste) {
            std::memset(d, ' ', dv::DV_DESCRIZIONE.lunghezza);
            char descrizione[pds::tqual::TQL_DESCRIZIONE.lunghezza];
            const char categoria = pds::lettera(mtele, mt::MT_TIPO_LAVORATORE);
            if (std::memcmp(codice, " -- ", LUNGHEZZA_CODICE) == 0) {
                std::memcpy(d, "Altri codici DM", 15);
            } else if (categoria != ' ' && categoria != '\0') {
                if (fnLeggiDescrizioneQualifica(categoria, descrizione) == 0)
                    std::memcpy(d, descrizione, dv::DV_DESCRIZIONE.lunghezza);
            } else if (!vuoto(codice, LUNGHEZZA_CODICE)) {
                VoceDM10 voce;
                std::memcpy(voce.Codice, codice, LUNGHEZZA_CODICE);
                std::vector<char> record(LUNGHEZZA_RECORD_CODICE_DM10, ' ');
                if (fnLeggiTabellaCodiceDM10(&voce, record.data()) == 1)
                    std::memcpy(d, pds::posto(record.data(), pds::codm10::CDM_CHIAVE2),
                                pds::codm10::CDM_CHIAVE2.lunghezza);
            }
        }
    } else {
        pds::setDec(v, dv::DV_DARE, pds::dec(v, dv::DV_DARE) + pds::dec(riga, rq::RQ_DARE));
        pds::setDec(v, dv::DV_AVERE, pds::dec(v, dv::DV_AVERE) + pds::dec(riga, rq::RQ_AVERE));
        std::memcpy(d, pds::posto(riga, rq::RQ_DESCRIZIONE), dv::DV_DESCRIZIONE.lunghezza);
    }
    const int esito = esiste ? isam::isamrw(fd, v) : isam::isamwa(fd, v);
    if (esito != 0) base::errdisp(2, "scrittura dm10vir");
}

int fnCaricaDm10VirDaDipendenti(char* stampa, const char* atele, int fd) {
    const int azienda = aziendaOpzioni(stampa);
    const std::string nomeMtele = percorsoArchivioLav(azienda, "mtele");
    const std::string nomeTeleR = percorsoArchivioLav(azienda, "tele_r");
    isam::ArchivioAperto mtele(nomeMtele, 'r', 'm');
    if (!mtele) {
        mostraErroreArchivio(FORMATO_APERTURA, mtele.errore(), nomeMtele);
        return -1;
    }
    isam::ArchivioAperto teleR(nomeTeleR, 'r', 'm');
    if (!teleR) {
        mostraErroreArchivio(FORMATO_APERTURA, teleR.errore(), nomeTeleR);
        return -1;
    }
    const uint32_t finestra = static_cast<uint32_t>(pds::intero(stampa, sp::SP_FINESTRA));
    std::vector<char> m(static_cast<std::size_t>(mtele.lunghezzaRecord()), '\0');
    std::vector<char> r(static_cast<std::size_t>(teleR.lunghezzaRecord()), '\0');
    std::memcpy(pds::posto(m.data(), mt::MT_TIPO), "DC", mt::MT_TIPO.lunghezza);
    std::memcpy(pds::posto(m.data(), mt::MT_MESE), pds::posto(atele, at::AT_MESE),
                mt::MT_MESE.lunghezza);
    std::memcpy(pds::posto(m.data(), mt::MT_ANNO), pds::posto(atele, at::AT_ANNO),
                mt::MT_ANNO.lunghezza);
    std::memcpy(pds::posto(m.data(), mt::MT_POSIZIONE), pds::posto(atele, at::AT_POSIZIONE),
                LUNGHEZZA_POSIZIONE);
    int caricati = 0;
    for (int rc = mtele.leggiDaChiave(m); rc == 0; rc = mtele.leggiSuccessivo(m)) {
        if (!pds::inizia(m.data(), mt::MT_TIPO, "DC") ||
            std::memcmp(pds::posto(m.data(), mt::MT_MESE), pds::posto(atele, at::AT_MESE),
                        mt::MT_MESE.lunghezza) != 0 ||
            std::memcmp(pds::posto(m.data(), mt::MT_ANNO), pds::posto(atele, at::AT_ANNO),
                        mt::MT_ANNO.lunghezza) != 0 ||
            std::memcmp(pds::posto(m.data(), mt::MT_POSIZIONE), pds::posto(atele, at::AT_POSIZIONE),
                        LUNGHEZZA_POSIZIONE) != 0)
            break;
        char nome[31];
        base::FieldCat(pds::posto(m.data(), mt::MT_COGNOME), mt::MT_COGNOME.lunghezza,
                       pds::posto(m.data(), mt::MT_NOME), mt::MT_NOME.lunghezza, nome, 30);
        nome[30] = '\0';
        char testo[96];
        std::snprintf(testo, sizeof testo, " |Dip.  [%16.16s] [%30.30s]| |",
                      pds::posto(m.data(), mt::MT_LAVORATORE), nome);
        sbMostraProgresso(finestra, testo);
        std::fill(r.begin(), r.end(), '\0');
        // The pay record's key: the worker record's key, kind "RC", then 1 and 0.
        std::memcpy(r.data(), m.data(), static_cast<std::size_t>(mt::MT_PROGRESSIVO.fine()));
        std::memcpy(pds::posto(r.data(), tr::TR_TIPO), "RC", tr::TR_TIPO.lunghezza);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_2, 1);
        pds::setIntero(r.data(), tr::TR_PROGRESSIVO_3, 0);
        if (teleR.leggiEsatto(r) != 0) continue;
        sbScriviRigaDm10Virtuale(stampa, fd, atele, m.data(), r.data(), nullptr);
        ++caricati;
    }
    return caricati;
}

int fnCaricaDm10VirDaQuadratura(char* stampa, const char* atele, int fd) {
    const std::string percorso = percorsoHome("unieme_sta");
    if (fnSezioneUniEmens_FileQuadraturaLavCrea(percorso.c_str(), 0) < 0) return 0;
    const int azienda = aziendaOpzioni(stampa);
    const int anno = pds::intero(atele, at::AT_ANNO), mese = pds::intero(atele, at::AT_MESE);
    int caricate = 0;
    bool scritte = true;
    for (int collaboratori : {0, 1})
        if (fnSezioneUniEmens_FileQuadraturaLavScriviRecord(percorso.c_str(), azienda, anno, mese,
                                                            pds::posto(atele, at::AT_POSIZIONE),
                                                            nullptr, nullptr, 0, collaboratori) < 0)
            scritte = false;
    if (scritte) {
        isam::ArchivioAperto lavoro(percorso, 'r', 'm');
        std::string riga(LUNGHEZZA_RIGA_QUADRATURA, '\0');
        for (int rc = lavoro ? lavoro.leggiPrimo(riga) : -1; rc == 0;
             rc = lavoro.leggiSuccessivo(riga)) {
            const char* codice = pds::posto(riga.data(), rq::RQ_CODICE);
            if (std::memcmp(codice, "10  ", LUNGHEZZA_CODICE) == 0 ||
                std::memcmp(codice, "11  ", LUNGHEZZA_CODICE) == 0)
                continue;
            sbScriviRigaDm10Virtuale(stampa, fd, atele, nullptr, nullptr, riga.data());
            ++caricate;
        }
    }
    sbCancellaFileArchivio(percorso.c_str());
    return caricate;
}

int fnContaRecordDm10VirLato(char lato) {
    return static_cast<int>(recordLato(lato).size());
}

void sbLeggiRecordDm10VirLato(char* record, char lato, int ordinale) {
    const std::vector<std::string> v = recordLato(lato);
    std::memset(record, ' ', LUNGHEZZA_RECORD_DM10_VIRTUALE);
    if (ordinale < 1 || ordinale > static_cast<int>(v.size())) {
        record[0] = '$';
        return;
    }
    std::memcpy(record, v[static_cast<std::size_t>(ordinale - 1)].data(),
                LUNGHEZZA_RECORD_DM10_VIRTUALE);
}

void sbStampaRigaDm10Virtuale(char* stampa, const char* dare, const char* avere) {
    char* a = area(stampa);
    svuotaAreaRiga(a);
    if (dare != nullptr && dare[0] != '$') {
        const std::pair<const pds::Campo*, const pds::Campo*> campiDare[] = {
            {&sv::SV_CODICE_DARE, &dv::DV_CODICE}, {&sv::SV_DESCRIZIONE_DARE, &dv::DV_DESCRIZIONE},
            {&sv::SV_DARE, &dv::DV_DARE},          {&sv::SV_IMPONIBILE, &dv::DV_IMPONIBILE},
            {&sv::SV_ALIQUOTA, &dv::DV_ALIQUOTA},  {&sv::SV_LAVORATORI, &dv::DV_LAVORATORI},
            {&sv::SV_GIORNI, &dv::DV_GIORNI}};
        for (const auto& [riga, lavoro] : campiDare)
            std::memcpy(pds::posto(a, *riga), pds::posto(dare, *lavoro), riga->lunghezza);
    }
    if (avere != nullptr && avere[0] != '$') {
        const std::pair<const pds::Campo*, const pds::Campo*> campiAvere[] = {
            {&sv::SV_CODICE_AVERE, &dv::DV_CODICE},
            {&sv::SV_DESCRIZIONE_AVERE, &dv::DV_DESCRIZIONE},
            {&sv::SV_AVERE, &dv::DV_AVERE}};
        for (const auto& [riga, lavoro] : campiAvere)
            std::memcpy(pds::posto(a, *riga), pds::posto(avere, *lavoro), riga->lunghezza);
    }
    fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_RIGA);
    fnChiamaCallbackStampa(stampa, SLOT_SEZIONE, SEZIONE_RIGA);
}

int fnVerificaPersonalizzazioneStudio(const char* chiave, char* record) {
    isam::ArchivioAperto a(STUDIO, 'r', 'm');
    if (!a) {
        mostraErroreArchivio("Errore <%d> in apertura archivio: %s", a.errore(), STUDIO);
        return 1;
    }
    std::vector<char> r(static_cast<std::size_t>(a.lunghezzaRecord()), ' ');
    std::memcpy(r.data(), chiave, 4);
    if (a.leggiEsatto(r) != 0) return 1;
    std::memcpy(record, r.data(), r.size());
    return 0;
}

int fnUsaSedeLegaleDaStudio(int azienda) {
    std::vector<char> studio(LUNGHEZZA_UNICA, ' ');
    if (fnVerificaPersonalizzazioneStudio("pagh", studio.data()) != 0) {
        if (base::Exists("/usr/base/studio.dat"))
            base::KalMessaggio(0, 0, 0, 12,
                               "Non \xE8 stata inserita la personalizzazione dello studio "
                               "dall'apposita gestione nei LAVORI DI SERVIZIO");
        return -1;
    }
    if (pds::lettera(studio, pds::studio::ST_SEDE_LEGALE) != 'S') return 1;
    std::vector<char> unica(LUNGHEZZA_UNICA, ' ');
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) return 1;
    return vuoto(pds::posto(unica.data(), SECONDO_INDIRIZZO.via), SECONDO_INDIRIZZO.via.lunghezza)
               ? 1
               : 0;
}

void sbImpostaIndirizzoAzienda(char* stampa) {
    const int azienda = aziendaOpzioni(stampa);
    std::vector<char> unica(LUNGHEZZA_UNICA, ' ');
    if (fnLeggiAnagraficaUnica(azienda, unica.data()) != 0) return;
    const char* u = unica.data();
    const auto pieno = [u](const pds::Campo& c) { return !vuoto(pds::posto(u, c), c.lunghezza); };
    const Indirizzo* via;
    if (pieno(un::AUNOME))
        via = pieno(PRIMO_INDIRIZZO.via) ? &PRIMO_INDIRIZZO : &SECONDO_INDIRIZZO;
    else
        via = pieno(SECONDO_INDIRIZZO.via) ? &SECONDO_INDIRIZZO : &PRIMO_INDIRIZZO;
    if (fnUsaSedeLegaleDaStudio(azienda) == 0) via = &SECONDO_INDIRIZZO;
    char* a = area(stampa);
    std::memcpy(pds::posto(a, sv::SV_VIA), pds::posto(u, via->via), sv::SV_VIA.lunghezza);
    std::memcpy(pds::posto(a, sv::SV_CAP), pds::posto(u, via->cap), sv::SV_CAP.lunghezza);
    std::memcpy(pds::posto(a, sv::SV_COMUNE), pds::posto(u, via->comune), sv::SV_COMUNE.lunghezza);
    std::memcpy(pds::posto(a, sv::SV_PROVINCIA), pds::posto(u, via->provincia),
                sv::SV_PROVINCIA.lunghezza);
    std::memcpy(
        pds::posto(a, sv::SV_CODICE_FISCALE),
        pds::posto(u, pds::lettera(u, un::AUFLAGCFALT) == 'X' ? un::AUCODFIALT : un::AUCODFI),
        sv::SV_CODICE_FISCALE.lunghezza);
}

int fnStampaPosizioneDm10Virtuale(char* stampa, const char* recordAzienda, const char* atele) {
    Dec totaleImponibile;
    int totaleLavoratori = 0, totaleGiorni = 0;
    fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_TESTATA, true);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    const int debiti = fnContaRecordDm10VirLato('D');
    const int crediti = fnContaRecordDm10VirLato('C');
    const char principale = crediti < debiti ? 'D' : 'C';
    const char altro = principale == 'D' ? 'C' : 'D';
    const int contoAltro = std::min(debiti, crediti);
    {
        isam::ArchivioAperto prova(percorsoDm10Vir(), 'r', 'm');
        if (!prova) {
            mostraErroreArchivio(FORMATO_APERTURA, prova.errore(), percorsoDm10Vir());
            return 0;
        }
    }
    const std::vector<std::string> righePrincipali = recordLato(principale);
    const int azienda = aziendaOpzioni(stampa);
    char* a = area(stampa);
    int stampate = 0;
    std::vector<char> secondo(LUNGHEZZA_RECORD_DM10_VIRTUALE);
    for (std::size_t i = 0; i < righePrincipali.size(); ++i) {
        if (stampate == 0) {
            sbAvanzamentoStampa(stampa, nome, nullptr, azienda);
            std::memcpy(a, atele, LUNGHEZZA_ATELE);
            std::memcpy(pds::posto(a, at::AT_STAMPA_CODICE),
                        pds::posto(stampa, sp::SP_CODICE_LAVORO), at::AT_STAMPA_CODICE.lunghezza);
            std::memcpy(pds::posto(a, at::AT_STAMPA_NOME),
                        pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE),
                        at::AT_STAMPA_NOME.lunghezza);
            std::memcpy(pds::posto(a, at::AT_STAMPA_NOME_2),
                        pds::posto(recordAzienda, pds::ditte::DT_RAGIONE_SOCIALE_2),
                        at::AT_STAMPA_NOME_2.lunghezza);
            sbQuadratura_CalcolaDifferenzaDebitoCredito(
                azienda, pds::intero(opzioni(stampa), par::PAR_ANNO),
                pds::posto(atele, at::ATDADATQUADEB), pds::posto(atele, at::ATDADATQUACRE),
                pds::posto(a, at::AT_STAMPA_DIFFERENZA));
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_TESTATA);
            svuotaAreaRiga(a);
            const int numero =
                fnCercaPosizioneINPS_DaMatricola(azienda, pds::posto(atele, at::AT_POSIZIONE));
            if (numero > 0) {
                isam::ArchivioAperto inps("/usr/pag/base/inps", 'r', 'm');
                if (inps) {
                    std::vector<char> p(static_cast<std::size_t>(inps.lunghezzaRecord()), '\0');
                    pds::setLettera(p, pds::inps::IN_TIPO, 'A');
                    pds::setIntero(p.data(), pds::inps::IN_DITTA, azienda);
                    pds::setIntero(p.data(), pds::inps::IN_NUMERO, numero);
                    if (inps.leggiEsatto(p) == 0)
                        std::memcpy(pds::posto(a, sv::SV_POSIZIONE),
                                    pds::posto(p.data(), pds::inps::IN_187),
                                    sv::SV_POSIZIONE.lunghezza);
                }
            }
            sbImpostaIndirizzoAzienda(stampa);
            std::memcpy(pds::posto(a, sv::SV_AZIENDA),
                        pds::posto(recordAzienda, pds::ditte::DT_INTESTAZIONE),
                        sv::SV_AZIENDA.lunghezza);
            fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_RIGA);
            fnChiamaCallbackStampa(stampa, SLOT_AREE_PENDENTI, 0);
        }
        const int ordinale = static_cast<int>(i) + 1;
        if (ordinale <= contoAltro)
            sbLeggiRecordDm10VirLato(secondo.data(), altro, ordinale);
        else
            secondo.assign(LUNGHEZZA_RECORD_DM10_VIRTUALE, ' '), secondo[0] = '$';
        const char* dare = principale == 'D' ? righePrincipali[i].data() : secondo.data();
        const char* avere = principale == 'D' ? secondo.data() : righePrincipali[i].data();
        sbStampaRigaDm10Virtuale(stampa, dare, avere);
        if (dare[0] != '$') {
            totaleLavoratori += pds::intero(dare, dv::DV_LAVORATORI);
            totaleGiorni += pds::intero(dare, dv::DV_GIORNI);
            totaleImponibile += pds::dec(dare, dv::DV_IMPONIBILE);
        }
        ++stampate;
    }
    if (stampate > 0) {
        pds::setIntero(a, sv::SV_TOTALE_LAVORATORI, static_cast<int16_t>(totaleLavoratori));
        pds::setIntero(a, sv::SV_TOTALE_GIORNI, static_cast<int16_t>(totaleGiorni));
        pds::setDec(a, sv::SV_TOTALE_IMPONIBILE, totaleImponibile);
        fnImpostaRecordStampa(stampa, TIPO_RECORD_DM10_RIGA);
        fnChiamaCallbackStampa(stampa, SLOT_PARTE_PAGINA, PARTE_TOTALI);
    }
    return stampate;
}

int fnStampaDm10VirtualeAzienda(char* stampa, const char* recordAzienda) {
    const int azienda = aziendaOpzioni(stampa);
    char nome[LUNGHEZZA_NOME_AZIENDA_STAMPA + 1];
    sbNomeAziendaStampa(recordAzienda, nome);
    char testo[80];
    std::snprintf(testo, sizeof testo, "Azienda    [%4d] [%-35.35s]|", azienda, nome);
    sbMostraProgresso(static_cast<uint32_t>(pds::intero(stampa, sp::SP_FINESTRA)), testo);
    isam::ArchivioAperto archivio(ATELE, 'r', 'm');
    if (!archivio) {
        mostraErroreArchivio(FORMATO_APERTURA, archivio.errore(), ATELE);
        return 0;
    }
    const char* o = opzioni(stampa);
    const int anno = pds::intero(o, par::PAR_ANNO), mese = pds::intero(o, par::PAR_MESE);
    const char* filtro = pds::posto(o, par::PAR_FILTRO_POSIZIONE);
    const bool filtrato = !vuoto(filtro, LUNGHEZZA_POSIZIONE);
    std::vector<char> r(static_cast<std::size_t>(archivio.lunghezzaRecord()), '\0');
    pds::recordVuoto(at::tracciato, r.data(), static_cast<int>(r.size()));
    pds::setLettera(r, at::AT_TIPO, 'A');
    pds::setIntero(r.data(), at::AT_ANNO, anno);
    pds::setIntero(r.data(), at::AT_MESE, mese);
    pds::setIntero(r.data(), at::AT_DITTA, azienda);
    std::memset(pds::posto(r.data(), at::AT_POSIZIONE), ' ', LUNGHEZZA_POSIZIONE);
    if (filtrato) std::memcpy(pds::posto(r.data(), at::AT_POSIZIONE), filtro, LUNGHEZZA_POSIZIONE);
    int stampate = 0;
    for (int rc = archivio.leggiDaChiave(r); rc == 0; rc = archivio.leggiSuccessivo(r)) {
        if (pds::lettera(r, at::AT_TIPO) != 'A' || pds::intero(r.data(), at::AT_ANNO) != anno ||
            pds::intero(r.data(), at::AT_MESE) != mese ||
            pds::intero(r.data(), at::AT_DITTA) != azienda)
            break;
        if (filtrato &&
            std::memcmp(pds::posto(r.data(), at::AT_POSIZIONE), filtro, LUNGHEZZA_POSIZIONE) != 0)
            break;
        if (vuoto(pds::posto(r.data(), at::AT_POSIZIONE), LUNGHEZZA_POSIZIONE)) continue;
        const int fd = fnCreaArchivioDm10Vir();
        if (fd < 0) return -1;
        fnCaricaDm10VirDaDipendenti(stampa, r.data(), fd);
        fnCaricaDm10VirDaQuadratura(stampa, r.data(), fd);
        isam::isamcl(fd);
        if (fnStampaPosizioneDm10Virtuale(stampa, recordAzienda, r.data()) > 0) {
            fnChiamaCallbackStampa(stampa, SLOT_AVANZA_STAMPA, 0);
            ++stampate;
        }
    }
    return stampate;
}

}  // namespace kal::filing
