#include "payslip_engine/interfaccia/registra_busta.hpp"

#include <cstdio>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "payslip_engine/calendario/lavoro_domicilio.hpp"
#include "payslip_engine/causali/causali_fisse.hpp"
#include "payslip_engine/causali/righe_causali.hpp"
#include "payslip_engine/cig/archivio_eventi_cig.hpp"
#include "payslip_engine/cig/controllo_eventi_cig.hpp"
#include "payslip_engine/contesto/archivi_lavoro.hpp"
#include "payslip_engine/contesto/bus_anfp.hpp"
#include "payslip_engine/contesto/bus_causa.hpp"
#include "payslip_engine/contesto/cigsol_busta.hpp"
#include "payslip_engine/contesto/contesto_busta.hpp"
#include "payslip_engine/contesto/messaggi_busta.hpp"
#include "payslip_engine/contesto/record_causali.hpp"
#include "payslip_engine/contesto/release_busta.hpp"
#include "payslip_engine/contributi/incentivo_garanzia_giovani.hpp"
#include "payslip_engine/eventi/lavoro_domicilio.hpp"
#include "payslip_engine/ferie/movimenti_ferie_busta.hpp"
#include "payslip_engine/imposta/ulteriore_detrazione.hpp"
#include "payslip_engine/interfaccia/avvisi_registrazione.hpp"
#include "payslip_engine/interfaccia/gestione_cantieri.hpp"
#include "payslip_engine/interfaccia/ricalcolo_finale.hpp"
#include "payslip_engine/testata/contratto_azienda.hpp"
#include "payslip_engine/testata/fine_apprendistato.hpp"
#include "platform/base/messaggi.hpp"
#include "platform/descriptors/campi.hpp"
#include "platform/descriptors/home/riga_causale_busta.hpp"
#include "platform/descriptors/pag/abuste.hpp"
#include "platform/descriptors/pag/buste.hpp"
#include "platform/descriptors/pag/bustece.hpp"
#include "platform/descriptors/pag/cbuste.hpp"
#include "platform/descriptors/pag/dip.hpp"
#include "platform/descriptors/pag/dipa.hpp"
#include "platform/descriptors/pag/ditte.hpp"
#include "platform/descriptors/pag/rbuste.hpp"
#include "platform/descriptors/pag/sbuste.hpp"
#include "platform/env/ambiente.hpp"
#include "platform/isam/archivio_aperto.hpp"
#include "platform/isam/isam.hpp"
#include "platform/labor/anticipo_tfr.hpp"
#include "platform/labor/laborfiles.hpp"
#include "platform/labor/riporta_altri_dati.hpp"

namespace kal::payslip {

namespace {

namespace bu = pds::buste;
namespace ab = pds::abuste;
namespace rb = pds::rbuste;
namespace sb = pds::sbuste;
namespace be = pds::bustece;
namespace cb = pds::cbuste;
namespace dt = pds::ditte;
namespace dp = pds::dip;
namespace rcb = pds::riga_causale_busta;

// The key fields of one archive whose records are keyed as the payslip.
struct CampiChiave {
    const pds::Campo& tipo;
    const pds::Campo& anno;
    const pds::Campo& dipendente;
    const pds::Campo& mese;
    const pds::Campo& genere;
    const pds::Campo& numero;
};

constexpr CampiChiave CHIAVE_BUSTE{bu::BU_TIPO, bu::BU_ANNO,   bu::BU_DIPENDENTE,
                                   bu::BU_MESE, bu::BU_GENERE, bu::BU_NUMERO};
constexpr CampiChiave CHIAVE_CBUSTE{cb::CB_TIPO, cb::CB_ANNO,   cb::CB_DIPENDENTE,
                                    cb::CB_MESE, cb::CB_GENERE, cb::CB_NUMERO};
constexpr CampiChiave CHIAVE_ABUSTE{ab::AB_TIPO, ab::AB_ANNO,   ab::AB_DIPENDENTE,
                                    ab::AB_MESE, ab::AB_GENERE, ab::AB_NUMERO};
constexpr CampiChiave CHIAVE_RBUSTE{rb::RB_TIPO, rb::RB_ANNO,   rb::RB_DIPENDENTE,
                                    rb::RB_MESE, rb::RB_GENERE, rb::RB_NUMERO};
constexpr CampiChiave CHIAVE_SBUSTE{sb::SB_TIPO, sb::SB_ANNO,   sb::SB_DIPENDENTE,
                                    sb::SB_MESE, sb::SB_GENERE, sb::SB_NUMERO};
constexpr CampiChiave CHIAVE_BUSTECE{be::BE_TIPO, be::BE_ANNO,   be::BE_DIPENDENTE,
                                     be::BE_MESE, be::BE_GENERE, be::BE_NUMERO};

// Gives the record the letter and the payslip's key.
void timbraChiave(const CampiChiave& c, char lettera, const char* busta, char* record) {
    pds::setLettera(record, c.tipo, lettera);
    pds::setIntero(record, c.anno, pds::intero(busta, bu::BU_ANNO));
    pds::setIntero(record, c.dipendente, pds::intero(busta, bu::BU_DIPENDENTE));
    pds::setIntero(record, c.mese, pds::intero(busta, bu::BU_MESE));
    pds::setLettera(record, c.genere, pds::lettera(busta, bu::BU_GENERE));
    pds::setIntero(record, c.numero, pds::intero(busta, bu::BU_NUMERO));
}

void errore(const char* formato, int codice, const char* nome = "") {
    char testo[200];
    std::snprintf(testo, sizeof testo, formato, codice, nome);
    sbErroreBusta(99, testo);
}

int azienda(const CalcoloBustaContext* ctx) {
    return pds::intero(ctx->recordDitta, dt::DT_DITTA);
}

void bianco(char* busta, const pds::Campo& campo) {
    if (pds::lettera(busta, campo) == ' ' || pds::lettera(busta, campo) == '\0')
        pds::setLettera(busta, campo, 'N');
}

// The rebuild of the stored payslip ("DIP" + NUL, "DIP1", "DIP2", "DIP3") keeps the stored
// payslip until the rebuilt one is registered: its key is then the rebuilt payslip's own, and the
// registration rewrites it instead of refusing it as another user's.
bool ricostruzioneBustaArchiviata(const CalcoloBustaContext* ctx) {
    const std::string_view tipo(ctx->tipoOperazione,
                                strnlen(ctx->tipoOperazione, sizeof ctx->tipoOperazione));
    return tipo == "DIP" || tipo == "DIP1" || tipo == "DIP2" || tipo == "DIP3";
}

// Writes a record under the payslip's key: one that was stored when the registration began is
// rewritten where it stands, without the add that would fail on its key; any other is added, and
// rewritten when its key turns out to be taken. Either way the archive ends as the add retried as
// a rewrite leaves it, with the same answer.
int scriviRecordBusta(isam::ArchivioAperto& a, std::span<const char> r, bool memorizzato) {
    if (memorizzato) {
        if (const int noto = a.riscriviSeRegistrato(r, true); noto != 1) return noto;
    }
    const int rc = a.aggiungi(r);
    return rc == isam::EDUPL ? a.riscrivi(r) : rc;
}

// One record the registration may change, as it stood before: put back on a failure.
struct ImmaginePrecedente {
    const char* archivio;
    std::vector<char> record;  // the key, then the stored image when there was one
    bool presente = false;
};

// The stored records of the payslip's key in the archives the registration writes.
class StatoPrecedente {
  public:
    // True when the record was stored.
    bool ricorda(const char* archivio, const CampiChiave& c, char lettera, int lunghezza,
                 const char* busta) {
        ImmaginePrecedente im{archivio, std::vector<char>(lunghezza, 0)};
        timbraChiave(c, lettera, busta, im.record.data());
        isam::ArchivioAperto a(archivio, 'r', 'm');
        if (a && a.lunghezzaRecord() == lunghezza) im.presente = a.leggiEsatto(im.record) == 0;
        immagini_.push_back(std::move(im));
        return immagini_.back().presente;
    }
    const ImmaginePrecedente* busta() const { return immagini_.empty() ? nullptr : &immagini_[0]; }
    // The first record remembered of the archive (null when none).
    const ImmaginePrecedente* di(const char* archivio) const {
        for (const ImmaginePrecedente& im : immagini_)
            if (std::strcmp(im.archivio, archivio) == 0) return &im;
        return nullptr;
    }
    // Puts every record back (the payslip's through its open archive); 0 when all went back.
    int ripristina(isam::ArchivioAperto& buste) {
        int falliti = 0;
        for (ImmaginePrecedente& im : immagini_) {
            const bool perBuste = std::strcmp(im.archivio, "buste") == 0;
            std::optional<isam::ArchivioAperto> proprio;
            if (!perBuste) proprio.emplace(im.archivio, 'u', 'm');
            isam::ArchivioAperto& a = perBuste ? buste : *proprio;
            if (!a) {
                ++falliti;
                continue;
            }
            int rc;
            if (im.presente) {
                rc = a.riscrivi(im.record);
                if (rc == isam::ENOREC) rc = a.aggiungi(im.record);
            } else {
                rc = a.cancella(im.record);
                if (rc == isam::ENOREC) rc = 0;
            }
            if (rc != 0) ++falliti;
        }
        return falliti;
    }

  private:
    std::vector<ImmaginePrecedente> immagini_;
};

// Which of the payslip's records were stored when the registration began.
struct RecordMemorizzati {
    bool busta = false, causali = false, altriDati = false, nuovoConguaglio = false, rbuste = false,
         sbuste = false, bustece = false;
};

// Writes one companion record: append (an existing key rewritten) or rewrite. 0 written.
int scriviCompagno(isam::ArchivioAperto& a, const char* record, int lunghezza, bool riscrittura,
                   bool memorizzato, const char* titolo) {
    const std::span<const char> r(record, lunghezza);
    const int rc = riscrittura ? a.riscrivi(r) : scriviRecordBusta(a, r, memorizzato);
    if (rc != 0) base::DisplayErrorMessage(5, titolo, 0);
    return rc != 0 ? 1 : 0;
}

// The personalisations of the wage-supplement and solidarity items, whose events a final
// registration checks.
constexpr std::string_view VOCI_INTEGRAZIONE[] = {"CIGOR ", "CIGST ", "CIGOS ", "CIGSS ", "CIGDE ",
                                                  "CIGFI ", "CGSFI ", "CGDFI ", "ASSCI ", "SOLID1",
                                                  "SOLID2", "SOLID3", "SOLFIG"};

bool conVociIntegrazione(CalcoloBustaContext* ctx) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        const std::string_view p = pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE);
        for (std::string_view v : VOCI_INTEGRAZIONE)
            if (p == v) return true;
    }
    return false;
}

// The saved payslip's wage-supplement and solidarity events (the solidarity ones not while the
// host runs over its employees, host mode 2). A stored payslip computed again in the host's run
// over its employees has no variation copy to take off its events: the pay items it was stored
// with (`causali`, as the registration found them) come off first, so that its events hold its
// hours and amount once, not once per computation.
void aggiornaEventi(CalcoloBustaContext* ctx, char* busta, char* altriDati,
                    const ImmaginePrecedente* causali) {
    if (ctx->modoCalcolo == 1 && ctx->modoHost >= 2 && causali != nullptr && causali->presente)
        fnTogliBustaMemorizzataEventiCig(ctx, busta, causali->record.data());
    fnAggiornaArchivioEventiCig(ctx, busta, altriDati, 2, 32, nullptr);
    if (ctx->modoHost != 2) fnGestioneEventiSOLID(ctx, busta, 0);
}

constexpr const char* COMPAGNI[] = {"cbuste", "abuste", "rbuste", "sbuste", "bustece"};

// The three ledger kinds, in the order the registration updates them.
constexpr char TIPI_FEPER[] = {'F', 'P', 'A'};

int aggiornaFeper(CalcoloBustaContext* ctx, char* busta, int azione) {
    int falliti = 0;
    for (char tipo : TIPI_FEPER) {
        if (fnAggiornaFeperDaBusta(ctx->recordDitta, ctx->anagraficaDipendente, busta, tipo,
                                   pds::intero(busta, bu::BU_ANNO), pds::intero(busta, bu::BU_MESE),
                                   pds::intero(busta, bu::BU_DIPENDENTE), azione) != 0)
            ++falliti;
    }
    return falliti;
}

// Undoes a registration that failed half-way: the ledger links of the new payslip taken away, the
// records put back as they were, the ledger linked again to the payslip stored before.
void annullaRegistrazione(CalcoloBustaContext* ctx, StatoPrecedente& prima,
                          isam::ArchivioAperto& buste, bool feperToccato) {
    if (feperToccato) aggiornaFeper(ctx, ctx->recordBusta, 1);
    const int falliti = prima.ripristina(buste);
    const ImmaginePrecedente* vecchia = prima.busta();
    if (feperToccato && vecchia != nullptr && vecchia->presente) {
        std::vector<char> copia = vecchia->record;
        aggiornaFeper(ctx, copia.data(), 0);
    }
    if (falliti != 0)
        sbErroreBusta(99,
                      "Registrazione della busta non riuscita: non e' stato possibile "
                      "ripristinare tutti gli archivi della busta.");
    else
        sbErroreBusta(99,
                      "Registrazione della busta non riuscita: gli archivi della busta sono "
                      "stati lasciati come erano.");
}

// The payslip's records of one work archive carried from TEMP to the company.
template <typename Cancella, typename Copia>
void riportaArchivioLavoro(int (*percorso)(int, char*), int ditta, Cancella cancella, Copia copia) {
    char temp[LUNGHEZZA_PERCORSO];
    char proprio[LUNGHEZZA_PERCORSO];
    if (percorso(0, temp) <= 0 || percorso(ditta, proprio) <= 0) return;
    cancella(proprio);
    copia(temp, proprio);
}

// The building-site records of the payslip carried from TEMP to the company, where the site
// management is active for the year and the payslip has no site of its own.
void riportaCantieri(CalcoloBustaContext* ctx, const char* busta, int ditta) {
    const int anno = pds::intero(busta, bu::BU_ANNO);
    if (GestioneCantieri_fnIsGestioneAttivataW32(anno) == 0 ||
        pds::intero(busta, bu::BU_CENTRO_COSTO) != 0)
        return;
    char temp[LUNGHEZZA_PERCORSO];
    char proprio[LUNGHEZZA_PERCORSO];
    if (GestioneCantieri_fnSetPathArcW32(0, temp) <= 0 ||
        GestioneCantieri_fnSetPathArcW32(ditta, proprio) <= 0)
        return;
    GestioneCantieri_fnCancellaTuttiExW32(proprio, busta, 32, 1, 0);
    GestioneCantieri_fnCancellaTuttiExW32(proprio, busta, 66, 0, 0);
    GestioneCantieri_fnCopiaRecordDaArchivioSrcAdArchivioDestW32(
        temp, proprio, anno, pds::intero(busta, bu::BU_MESE), pds::intero(busta, bu::BU_DIPENDENTE),
        pds::lettera(busta, bu::BU_GENERE), pds::intero(busta, bu::BU_NUMERO));
    (void)ctx;
}

}  // namespace

bool fnRicostruzioneDaRegistrare(const CalcoloBustaContext* ctx) {
    return std::memcmp(ctx->tipoOperazione, "DIP2", 4) == 0;
}

void sbMessaggioDiagnostico(const char* testo) {
    if (env::KalGetEnv32("KAL") == "KAL") base::DispErr(testo);
}

int fnVerificaCausaleANTAUT(CalcoloBustaContext* ctx, const char* busta) {
    for (int n = 0; n < riga_causale::NUMERO_RIGHE; ++n) {
        if (codiceRiga(ctx, n) == 0) break;
        if (pds::testo(riga(ctx, n), rcb::RCB_PERSONALIZZAZIONE) != "ANTAUT") continue;
        return labor::tfr::fnDaiMessaggioPerBusteNonAggiornateW32(busta) == 1 ? 0 : 1;
    }
    return 1;
}

int fnAggiornaBustePrecedentiMese(CalcoloBustaContext* ctx) {
    const char* busta = ctx->recordBusta;
    isam::ArchivioAperto buste("buste", 'u', 'm');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return 1;
    }
    std::vector<char> r(bu::tracciato.lunghezza, 0);
    timbraChiave(CHIAVE_BUSTE, 'B', busta, r.data());
    pds::setIntero(r.data(), bu::BU_NUMERO, 0);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int dipendente = pds::intero(busta, bu::BU_DIPENDENTE);
    const int mese = pds::intero(busta, bu::BU_MESE);
    const char genere = pds::lettera(busta, bu::BU_GENERE);
    const int numero = pds::intero(busta, bu::BU_NUMERO);
    for (int rc = buste.leggiDaChiave(r); rc == 0; rc = buste.leggiSuccessivo(r)) {
        if (pds::lettera(r.data(), bu::BU_TIPO) != 'B' ||
            pds::intero(r.data(), bu::BU_ANNO) != anno ||
            pds::intero(r.data(), bu::BU_DIPENDENTE) != dipendente ||
            pds::intero(r.data(), bu::BU_MESE) != mese)
            break;
        if (pds::lettera(r.data(), bu::BU_GENERE) != genere ||
            pds::intero(r.data(), bu::BU_NUMERO) >= numero)
            continue;
        // The main base payslip of the month carries the youth-guarantee incentive, whose quota
        // follows the month's cost as the new payslip changes it. Without the employee's records
        // the quota stays as it is; the payslip is marked all the same.
        if (pds::intero(r.data(), bu::BU_NUMERO) == 0 &&
            pds::lettera(r.data(), bu::BU_GENERE) == 'B') {
            std::vector<char> supplementari(pds::dipa::tracciato.lunghezza, '\0');
            std::vector<char> anagrafica(pds::dip::tracciato.lunghezza, '\0');
            if (labor::files::fnLAVAccessoAnagraficaSupplementareDipendentiW32(
                    supplementari.data(), anno, dipendente, 1, 0) == 0 &&
                labor::files::fnLAVAccessoAnagraficaDipendentiW32(anagrafica.data(), anno,
                                                                  dipendente, 1, 0) == 0)
                sbRicalcolaIncentivoGaranziaGiovani(nullptr, supplementari.data(), r.data(),
                                                    ctx->recordDitta, anagrafica.data());
        }
        pds::setLettera(r.data(), bu::BU_FLAG_CALCOLO, 'N');
        if (const int e = buste.riscrivi(r); e != 0) {
            errore("Errore <%d> in aggiornamento buste precedenti archivio: buste", e);
            return 1;
        }
    }
    return 0;
}

namespace {

int scriviRecordCompagni(CalcoloBustaContext* ctx, char* altriDati, int riscrittura,
                         const RecordMemorizzati& memorizzati) {
    isam::ArchivioAperto abuste("abuste", 'u', 'm');
    if (!abuste) {
        errore("Errore <%d> in apertura archivio: %s", abuste.errore(), "abuste");
        return -1;
    }
    isam::ArchivioAperto rbuste("rbuste", 'u', 'm');
    if (!rbuste) {
        errore("Errore <%d> in apertura archivio: %s", rbuste.errore(), "rbuste");
        return -1;
    }
    isam::ArchivioAperto sbuste("sbuste", 'u', 'm');
    if (!sbuste) {
        errore("Errore <%d> in apertura archivio: %s", sbuste.errore(), "sbuste");
        return -1;
    }
    isam::ArchivioAperto bustece("bustece", 'u', 'm');
    if (!bustece) {
        errore("Errore <%d> in apertura archivio: %s", bustece.errore(), "bustece");
        return -1;
    }
    const char* busta = ctx->recordBusta;
    timbraChiave(CHIAVE_BUSTECE, 'F', busta, ctx->datiBusteCE);
    timbraChiave(CHIAVE_SBUSTE, 'S', busta, ctx->datiSBuste);
    timbraChiave(CHIAVE_RBUSTE, 'R', busta, ctx->recordRBuste);
    timbraChiave(CHIAVE_ABUSTE, 'D', busta, altriDati);
    timbraChiave(CHIAVE_ABUSTE, 'E', busta, ctx->datiNuovoConguaglio);
    labor::files::fnLAVRiportaAltriDatiW32(busta, altriDati);

    int falliti = 0;
    if (riscrittura == 0) {
        // A payslip still open keeps the treasury-fund amounts its stored 'D' record holds.
        if (pds::lettera(busta, bu::BU_FLAG_CALCOLO) == 'S') {
            std::vector<char> memorizzato(altriDati, altriDati + ab::tracciato.lunghezza);
            if (abuste.leggiEsatto(memorizzato) == 0) {
                for (const pds::Campo* c :
                     {&ab::AB_FONDO_TESORERIA_ULTERIORE, &ab::AB_FONDO_TESORERIA_VERSATO,
                      &ab::AB_FONDO_TESORERIA_SUCCESSIVI})
                    pds::copia(altriDati, memorizzato.data(), *c);
            }
        }
    }
    const bool rw = riscrittura != 0;
    falliti += scriviCompagno(abuste, altriDati, ab::tracciato.lunghezza, rw, memorizzati.altriDati,
                              "Record Altri Dati Busta");
    falliti += scriviCompagno(abuste, ctx->datiNuovoConguaglio, ab::tracciato.lunghezza, rw,
                              memorizzati.nuovoConguaglio, "Record Dati Nuovo Conguaglio");
    falliti += scriviCompagno(rbuste, ctx->recordRBuste, rb::tracciato.lunghezza, rw,
                              memorizzati.rbuste, "Record Dati RBuste");
    falliti += scriviCompagno(sbuste, ctx->datiSBuste, sb::tracciato.lunghezza, false,
                              memorizzati.sbuste, "Record Dati SBuste");
    falliti += scriviCompagno(bustece, ctx->datiBusteCE, be::tracciato.lunghezza, false,
                              memorizzati.bustece, "Record Dati BusteCE");
    return falliti;
}

}  // namespace

int sbScriviRecordCompagniBusta(CalcoloBustaContext* ctx, char* altriDati, int riscrittura) {
    return scriviRecordCompagni(ctx, altriDati, riscrittura, RecordMemorizzati{});
}

int fnRegistraBustaPaga(CalcoloBustaContext* ctx, char* altriDati, int modo) {
    const bool finale = modo >= REGISTRAZIONE_FINALE;
    if (finale) modo -= REGISTRAZIONE_FINALE;
    char* busta = ctx->recordBusta;

    pds::setLettera(busta, bu::BU_MARCA_REGISTRAZIONE, '1');
    bianco(busta, bu::BU_MALATTIA);
    bianco(busta, bu::BU_INFORTUNIO);

    // Every archive the registration will write must open before the first write, the final
    // recalculation's included.
    if (modo != 2) {
        for (const char* nome : COMPAGNI) {
            isam::ArchivioAperto a(nome, 'u', 'm');
            if (!a) {
                errore("Errore <%d> in apertura archivio: %s", a.errore(), nome);
                return 0;
            }
        }
    }
    // The batch programs register the payslip after its final recalculation (the operations of
    // one payslip run it in their own frame before handing it back); one that could not run to
    // its end (its message shown) leaves the payslip unregistered. The engine's own run over
    // employees (modes 2 and 3) carries the batch calculation's program code. The stored payslip
    // rebuilt and registered by one operation ("DIP2") is registered here, inside its frame: it
    // takes its final recalculation here too, so that what is stored is the payslip the
    // operation hands back (its accruals, part-time figures and fund totals), and the frame does
    // not run it again.
    const std::string_view programma(ctx->codiceProgramma, 3);
    const bool lotto = programma == "CAL" || programma == "OPK" ||
                       std::string_view(ctx->codiceProgramma, 8) == "pagcalbu";
    const bool ricostruzione = !lotto && fnRicostruzioneDaRegistrare(ctx);
    if ((lotto || ricostruzione) && sbRicalcoloFinaleBusta(ctx, altriDati, modo) != 0) return 0;
    // A new payslip of the run carries the release of the installed program, as one computed
    // alone does: later operations tell by it which rules it was computed with.
    if ((lotto && modo == 0) || ricostruzione) fnReleaseMewCorrente(busta);
    const int ditta = azienda(ctx);
    if (ctx->datiBusteCE != nullptr && fnIsNuovoCalcoloContributiCassaEdile(
                                           busta, ctx->datiBusteCE, ditta, ctx->modoCalcolo) == 1) {
        pds::setIntero(ctx->datiBusteCE, be::BE_CENTRO_COSTO,
                       pds::intero(busta, bu::BU_CENTRO_COSTO));
        pds::setIntero(ctx->datiBusteCE, be::BE_SOTTOCENTRO_COSTO,
                       pds::intero(busta, bu::BU_SOTTOCENTRO_COSTO));
    }

    const char genere = pds::lettera(busta, bu::BU_GENERE);
    if (genere == ' ' || genere == '\0') {
        sbMessaggioDiagnostico(
            "Attenzione!! Si sta scartando una registrazione con Tipo busta vuoto");
        return 0;
    }
    if (pds::intero(busta, bu::BU_MESE) == 0) {
        sbMessaggioDiagnostico("Attenzione!! Si sta scartando una registrazione con Mese vuoto");
        return 0;
    }
    const bool integrazione = finale && conVociIntegrazione(ctx);
    if (integrazione) {
        // 1 when a wage-supplement or solidarity item has no event (the check showed why).
        if (fnControllaEventiCigBusta(ctx, busta, ditta, ctx->recordRBuste) == 1) return 0;
    }
    if (finale && fnVerificaCausaleANTAUT(ctx, busta) == 0) return 0;

    isam::ArchivioAperto buste("buste", 'u', 'a');
    if (!buste) {
        errore("Errore <%d> in apertura archivio: buste", buste.errore());
        return 0;
    }
    sbValorizzaOreGiorniAssenze(ctx);

    StatoPrecedente prima;
    RecordMemorizzati memorizzati;
    if (modo != 2) {
        memorizzati.busta =
            prima.ricorda("buste", CHIAVE_BUSTE, 'B', bu::tracciato.lunghezza, busta);
        memorizzati.causali =
            prima.ricorda("cbuste", CHIAVE_CBUSTE, 'C', cb::tracciato.lunghezza, busta);
        memorizzati.altriDati =
            prima.ricorda("abuste", CHIAVE_ABUSTE, 'D', ab::tracciato.lunghezza, busta);
        memorizzati.nuovoConguaglio =
            prima.ricorda("abuste", CHIAVE_ABUSTE, 'E', ab::tracciato.lunghezza, busta);
        memorizzati.rbuste =
            prima.ricorda("rbuste", CHIAVE_RBUSTE, 'R', rb::tracciato.lunghezza, busta);
        memorizzati.sbuste =
            prima.ricorda("sbuste", CHIAVE_SBUSTE, 'S', sb::tracciato.lunghezza, busta);
        memorizzati.bustece =
            prima.ricorda("bustece", CHIAVE_BUSTECE, 'F', be::tracciato.lunghezza, busta);
    }
    const std::span<const char> immagine(busta, bu::tracciato.lunghezza);
    const int anno = pds::intero(busta, bu::BU_ANNO);
    const int mese = pds::intero(busta, bu::BU_MESE);

    if (modo == 2) {
        fnMessaggioBusta(
            10, 23, 0, 12,
            "Busta paga gi\xe0 aggiornata nella scheda dipendente.\nNon \xe8 possibile "
            "effettuare la registrazione.");
    } else {
        const bool aggiunta = modo == 0 || modo == 3;
        int rc;
        // A new payslip computed alone refuses a key that another user registered meanwhile.
        const bool rifiutaChiavePresa =
            ctx->modoCalcolo == 0 && modo == 0 && !ricostruzioneBustaArchiviata(ctx);
        if (aggiunta && !rifiutaChiavePresa) {
            rc = scriviRecordBusta(buste, immagine, memorizzati.busta);
        } else if (aggiunta) {
            rc = buste.aggiungi(immagine);
            if (rc == isam::EDUPL) {
                fnMessaggioBusta(10, 23, 0, 12,
                                 "La busta \xe8 stata registrata da un altro utente.\nNon \xe8 "
                                 "possibile effettuare la registrazione.");
                return 0;
            }
        } else {
            rc = buste.riscrivi(immagine);
        }
        if (rc != 0) {
            base::DisplayErrorMessage(5, "Busta Paga", 0);
            return 0;
        }
        if (fnScriviRecordCausaliBusta(ctx, aggiunta ? 0 : 1, memorizzati.causali) == -1) {
            annullaRegistrazione(ctx, prima, buste, false);
            return 0;
        }
        if (aggiornaFeper(ctx, busta, 0) != 0) {
            annullaRegistrazione(ctx, prima, buste, true);
            return 0;
        }
        if (modo != 3) aggiornaEventi(ctx, busta, altriDati, prima.di("cbuste"));
        // The reminders of what the consultant still has to check (not for a rebuilt payslip).
        if (modo == 0 && (ctx->modoHost == 0 || ctx->modoHost == 2)) {
            int prosegui = 1;
            fnCambioQualificaFineApprendistato(ctx, busta, ditta, nullptr, ctx->modoHost, &prosegui,
                                               FASE_REGISTRAZIONE);
        }
        if (modo != 3) {
            sbAvvisoRimborsoDetrazioneFamiglieNumerose(ctx);
            sbAvvisoRimborsoAssistenzaFiscale(ctx);
            sbAvvisoCausaliApast(ctx);
            if (modo == 0) sbAvvisoIntermittenteSenzaLavoro(ctx);
        }
        if (scriviRecordCompagni(ctx, altriDati, aggiunta ? 0 : 1, memorizzati) != 0) {
            annullaRegistrazione(ctx, prima, buste, true);
            return 0;
        }
        labor::files::fnPannelloAzienda_ScriviDataCalcoloW32("A", ditta, anno, mese, mese);
        if (aggiunta && pds::intero(busta, bu::BU_NUMERO) > 0) fnAggiornaBustePrecedentiMese(ctx);
        if (pds::lettera(ctx->anagraficaDipendente, dp::DIP_LAVORO_DOMICILIO) == 'S' &&
            pds::intero(busta, bu::BU_NUMERO) == 0 && genere == 'B')
            fnAggiornaArchivioDomi(ctx, 0, 1);
    }

    if (finale) {
        riportaArchivioLavoro(
            fnPathArchivioBusAnfp, ditta,
            [&](const char* p) { fnCancellaRecordBusAnfpBusta(p, busta); },
            [&](const char* t, const char* p) { fnCopiaRecordBusAnfp(t, p, busta); });
        riportaArchivioLavoro(
            fnNuovaCig_SetPathArc, ditta,
            [&](const char* p) {
                fnCancellaRecordCigsolBusta(ctx, p, 0, busta, ctx->datiNuovoConguaglio, nullptr,
                                            nullptr);
            },
            [&](const char* t, const char* p) {
                // Without cigsol records the payslip keeps no wage-supplement amounts.
                if (fnCopiaRecordCigsolBusta(t, p, busta) == 0 && integrazione)
                    sbAzzeraMassimaliCig(ctx, ctx->datiNuovoConguaglio);
            });
        riportaCantieri(ctx, busta, ditta);
        riportaArchivioLavoro(
            fnPathArchivioBusRes30, ditta,
            [&](const char* p) { fnCancellaRecordBusCausa(p, busta); },
            [&](const char* t, const char* p) { fnCopiaRecordBusCausa(t, p, busta); });
    }
    return modo == 2 ? 0 : 1;
}

}  // namespace kal::payslip
