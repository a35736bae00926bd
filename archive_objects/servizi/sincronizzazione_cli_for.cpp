#include "archive_objects/servizi/sincronizzazione_cli_for.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "archive_objects/base/codici_clienti_fornitori.hpp"
#include "archive_objects/base/uni_env.hpp"
#include "archive_objects/clienti_fornitori/anagrafiche_cli_for.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "archive_objects/servizi/testi_servizi.hpp"
#include "platform/descriptors/uniarc01/anagrafiche_clienti_fornitori.hpp"
#include "platform/descriptors/uniarc01/clienti_fornitori.hpp"
#include "platform/toolbox/ais_record.hpp"

namespace kal::archivi {

namespace {

namespace ape = pds::uniarc01::ape;
namespace cfa = pds::uniarc01::cfana;

// The fields an account and its master data both hold, each pair of the same kind.
struct CampoComune {
    const pds::Campo& conto;
    const pds::Campo& anagrafica;
};
const CampoComune CAMPI_COMUNI[] = {
    {ape::CFNOME, cfa::CFANACOGNOME},
    {ape::CFNOME2, cfa::CFANANOME},
    {ape::CFPARIVA, cfa::CFANAPARIVA},
    {ape::CFCOFIS, cfa::CFANACOFIS},
    {ape::CFIND, cfa::CFANAIND},
    {ape::CFLOC, cfa::CFANALOC},
    {ape::CFCAP, cfa::CFANACAP},
    {ape::CFPROV, cfa::CFANAPROV},
    {ape::CFCODISO, cfa::CFANACODISO},
    {ape::CCCONSUMFIN, cfa::CFANACONSUMFIN},
    {ape::CFPERCIP, cfa::CFANAPERCIP},
    {ape::CFNUMTEL, cfa::CFANANUMTEL},
    {ape::CFNUMCELL, cfa::CFANANUMCELL},
    {ape::CFPREFFAX, cfa::CFANAPREFFAX},
    {ape::CFEMAIL, cfa::CFANAEMAIL},
    {ape::CFSTATOESTERO, cfa::CFANASTATOESTER},
    {ape::CFINCLEBL, cfa::CFANAINCLEBL},
    {ape::CFRIPORTOCTI, cfa::CFANARIPORTOCTI},
    {ape::CFFLAGPF, cfa::CFANAFLAGPF},
    {ape::CFCODRAG, cfa::CFANACODRAG},
    {ape::CFCAPOGRUPPO, cfa::CFANACAPOGRUPPO},
    {ape::CFCAPOCONTO, cfa::CFANACAPOCONTO},
    {ape::CFSTATOFEDERATO, cfa::CFANASTATOFEDER},
    {ape::CFFLAGREG, cfa::CFANAFLAGREG},
    {ape::CFFTIZIODOCRIEP, cfa::CFANAFITTDIEP},
    {ape::CFFITTIZIOCARBU, cfa::CFANAFITTCARB},
    {ape::CFCODCLIFIT, cfa::CFANACODCLIFIT},
    {ape::CFINVIOEMAIL, cfa::CFANAINVIAMAIL},
    {ape::CFSOGGARITACC, cfa::CFANASOGGARITEN},
};

// Where each record goes.
enum class Verso { VersoAnagrafiche, VersoConti };

struct Stato {
    std::mutex guardia;
    bool inizializzata = false;
    int32_t azienda = 0;
    bool attiva = false;
    bool aperta = false;
    // The accounts' handle the caller handed over (negative: none).
    int16_t handleConti = -1;
    // Both layouts of the accounts carry the same fields at the same places: the customers'
    // record serves suppliers as well.
    std::unique_ptr<cUniBusCliFor> conti;
    std::unique_ptr<cUniBusCFANA> anagrafiche;
};

// Never destroyed: archives a program left open are not closed after the record manager's own
// state has gone at the process's end.
Stato& stato() {
    static Stato* s = new Stato;
    return *s;
}

std::string maiuscolo(std::string v) {
    for (char& c : v)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return v;
}

const char* soggetto(int32_t tipo) {
    return tipo == 1 ? "cliente" : "fornitore";
}

// Copies one shared field: false when the receiving field already holds the value or, for a
// text longer than it, keeps its own.
bool copia(const toolbox::AISRecord& da, const pds::Campo& campoDa, toolbox::AISRecord& a,
           const pds::Campo& campoA) {
    const toolbox::RecordField* sorgente = da.Campo(campoDa.nome);
    toolbox::RecordField* destinazione = a.Campo(campoA.nome);
    if (campoDa.tipo == pds::TipoCampo::Testo) {
        const std::string valore = senzaSpaziFinali(sorgente->Testo());
        if (static_cast<int>(valore.size()) > destinazione->Lunghezza()) return false;
        if (senzaSpaziFinali(destinazione->Testo()) == valore) return false;
        destinazione->ImpostaValore(valore);
        return true;
    }
    if (sorgente->Intero() == destinazione->Intero()) return false;
    destinazione->ImpostaIntero(sorgente->Intero());
    return true;
}

// Carries every shared field from one record to the other: whether anything changed.
bool allinea(Verso verso, toolbox::AISRecord& conto, toolbox::AISRecord& anagrafica) {
    bool cambiato = false;
    for (const auto& c : CAMPI_COMUNI)
        cambiato |= verso == Verso::VersoAnagrafiche
                        ? copia(conto, c.conto, anagrafica, c.anagrafica)
                        : copia(anagrafica, c.anagrafica, conto, c.conto);
    // The master data's search key holds the surname in upper case.
    if (cambiato && verso == Verso::VersoAnagrafiche)
        anagrafica.Campo(cfa::CFANACOGNUP.nome)
            ->ImpostaValore(
                maiuscolo(senzaSpaziFinali(anagrafica.Campo(cfa::CFANACOGNOME.nome)->Testo())));
    return cambiato;
}

std::string erroreArchivio(IUniBusArchivio& archivio) {
    return fmt::format("errore {} {}", archivio.GetIsErrNo(),
                       senzaSpaziFinali(archivio.GetDescriptionIsamError()));
}

void chiudi(Stato& s) {
    if (s.conti) {
        if (s.handleConti >= 0) s.conti->Record()->ImpostaNumeroArchivio(-1);
        s.conti->CloseArchivio();
    }
    if (s.anagrafiche) s.anagrafiche->CloseArchivio();
    s.conti.reset();
    s.anagrafiche.reset();
    s.aperta = false;
    s.handleConti = -1;
}

// Reads the company's setting: 1 in use, 0 not, -1 with the message written.
int32_t leggiImpostazione(Stato& s, int32_t azienda, char* messaggio) {
    if (s.aperta && s.azienda != azienda) {
        // A handle handed over for the new run stays.
        const int16_t handle = s.handleConti;
        chiudi(s);
        s.handleConti = handle;
    }
    cUniEnv01 ambiente;
    std::string testo;
    const int32_t impostazione = ambiente.SyncNewCliForAbilitata(azienda, testo);
    if (impostazione < 0) {
        scriviMessaggio(messaggio, testo);
        s.inizializzata = false;
        return -1;
    }
    const bool attiva = impostazione == 1;
    s.inizializzata = true;
    s.azienda = azienda;
    s.attiva = attiva;
    return attiva ? 1 : 0;
}

int32_t apri(Stato& s, int32_t azienda, char* messaggio) {
    if (!s.inizializzata || s.azienda != azienda) {
        const int32_t r = leggiImpostazione(s, azienda, messaggio);
        if (r < 0) return r;
    }
    if (!s.attiva || s.aperta) return 0;
    const int16_t handle = s.handleConti;
    chiudi(s);
    s.handleConti = handle;
    s.anagrafiche = std::make_unique<cUniBusCFANA>();
    s.anagrafiche->ImpostaCodiceAzienda(azienda);
    if (s.anagrafiche->OpenArchivio(3, 1, 0) < 0) {
        scriviMessaggio(messaggio, fmt::format("Le anagrafiche dei clienti e fornitori della "
                                               "ditta {} non si aprono ({}).",
                                               azienda, erroreArchivio(*s.anagrafiche)));
        chiudi(s);
        return -1;
    }
    s.conti = std::make_unique<cUniBusCliFor>();
    s.conti->ImpostaCodiceAzienda(azienda);
    s.conti->ImpostaTipoArchivio(1);
    if (s.handleConti >= 0) {
        s.conti->Record()->ImpostaNumeroArchivio(s.handleConti);
    } else if (s.conti->OpenArchivio(3, 1, 0) < 0) {
        scriviMessaggio(messaggio, fmt::format("I conti dei clienti e fornitori della ditta {} "
                                               "non si aprono ({}).",
                                               azienda, erroreArchivio(*s.conti)));
        chiudi(s);
        return -1;
    }
    s.aperta = true;
    return 0;
}

// Whether the run may write: 1 yes, 0 the company does not use it, -1 with the message written.
int32_t pronta(const Stato& s, int32_t azienda, int32_t tipo, char* messaggio) {
    if (!s.inizializzata || s.azienda != azienda) {
        scriviMessaggio(messaggio, fmt::format("La sincronizzazione dei clienti e fornitori della "
                                               "ditta {} non e' stata avviata.",
                                               azienda));
        return -1;
    }
    if (!s.attiva) return 0;
    if (!s.aperta) {
        scriviMessaggio(messaggio, fmt::format("La sincronizzazione dei clienti e fornitori della "
                                               "ditta {} non ha aperto i suoi archivi.",
                                               azienda));
        return -1;
    }
    if (tipo != 1 && tipo != 2) {
        scriviMessaggio(
            messaggio,
            fmt::format("Tipo di soggetto {} non valido: 1 cliente, 2 fornitore.", tipo));
        return -1;
    }
    return 1;
}

// The account of that code and type: 0 read, 1 not there, -1 with the message written.
int leggiConto(cUniBusCliFor& conti, int32_t codice, int32_t tipo, char* messaggio) {
    conti.SetKey0(fnValueTipoRecordCFFromEnum(tipo), 0, 0, codice);
    const int esito = conti.Read();
    if (esito < 0)
        scriviMessaggio(messaggio, fmt::format("Il conto del {} {} non si legge ({}).",
                                               soggetto(tipo), codice, erroreArchivio(conti)));
    return esito < 0 ? -1 : esito;
}

int leggiAnagrafica(cUniBusCFANA& anagrafiche, int32_t codice, int32_t tipo, char* messaggio) {
    anagrafiche.SetKey0(cUniBusCFANA::TipoRecord(tipo), codice);
    const int esito = anagrafiche.Read();
    if (esito < 0)
        scriviMessaggio(messaggio,
                        fmt::format("L'anagrafica del {} {} non si legge ({}).", soggetto(tipo),
                                    codice, erroreArchivio(anagrafiche)));
    return esito < 0 ? -1 : esito;
}

int32_t sincronizza(Verso verso, int32_t azienda, int32_t codice, int32_t tipo, int32_t forza,
                    char* messaggio) {
    Stato& s = stato();
    std::lock_guard blocco(s.guardia);
    const int32_t p = pronta(s, azienda, tipo, messaggio);
    if (p <= 0) return p;
    cUniBusCliFor& conti = *s.conti;
    cUniBusCFANA& anagrafiche = *s.anagrafiche;
    const bool versoAnagrafiche = verso == Verso::VersoAnagrafiche;
    const int sorgente = versoAnagrafiche ? leggiConto(conti, codice, tipo, messaggio)
                                          : leggiAnagrafica(anagrafiche, codice, tipo, messaggio);
    if (sorgente < 0) return -1;
    if (sorgente > 0) {
        scriviMessaggio(messaggio,
                        fmt::format("Il {} {} non e' {} della ditta {}: nulla da sincronizzare.",
                                    soggetto(tipo), codice,
                                    versoAnagrafiche ? "nei conti" : "nelle anagrafiche", azienda));
        return -1;
    }
    const int destinazione = versoAnagrafiche
                                 ? leggiAnagrafica(anagrafiche, codice, tipo, messaggio)
                                 : leggiConto(conti, codice, tipo, messaggio);
    if (destinazione < 0) return -1;
    if (destinazione == 0 && forza == 0) return 0;
    if (destinazione > 0) {
        // A subject new to the other archive: its key and the false form of its flags, then the
        // shared fields.
        if (versoAnagrafiche) {
            anagrafiche.SetDefault(tipo, true);
            anagrafiche.ImpostaFldCodiceCF(codice);
        } else {
            conti.SetDefault(true);
            conti.SetKey0(fnValueTipoRecordCFFromEnum(tipo), 0, 0, codice);
            conti.ImpostaFldEsclusoEcf(false);
        }
    }
    const bool cambiato = allinea(verso, *conti.Record(), *anagrafiche.Record());
    if (destinazione == 0 && !cambiato) return 0;
    IUniBusArchivio& scritto = versoAnagrafiche ? static_cast<IUniBusArchivio&>(anagrafiche)
                                                : static_cast<IUniBusArchivio&>(conti);
    if (scritto.Save(1) != 0) {
        scriviMessaggio(messaggio, fmt::format("{} del {} {} non si scrive ({}).",
                                               versoAnagrafiche ? "L'anagrafica" : "Il conto",
                                               soggetto(tipo), codice, erroreArchivio(scritto)));
        return -1;
    }
    return 0;
}

int32_t cancella(int32_t azienda, int32_t codice, int32_t tipo, char* messaggio) {
    Stato& s = stato();
    std::lock_guard blocco(s.guardia);
    const int32_t p = pronta(s, azienda, tipo, messaggio);
    if (p <= 0) return p;
    const int conto = leggiConto(*s.conti, codice, tipo, messaggio);
    if (conto < 0) return -1;
    if (conto == 0) {
        scriviMessaggio(messaggio,
                        fmt::format("Il conto del {} {} e' ancora presente nella ditta {}: la "
                                    "sua anagrafica non viene cancellata.",
                                    soggetto(tipo), codice, azienda));
        return -2;
    }
    cUniBusCFANA& anagrafiche = *s.anagrafiche;
    const int esito = leggiAnagrafica(anagrafiche, codice, tipo, messaggio);
    if (esito != 0) return esito < 0 ? -1 : 0;
    if (anagrafiche.Delete() < 0) {
        scriviMessaggio(messaggio,
                        fmt::format("L'anagrafica del {} {} non si cancella ({}).", soggetto(tipo),
                                    codice, erroreArchivio(anagrafiche)));
        return -1;
    }
    return 0;
}

int32_t inizializza(int32_t azienda, char* messaggio) {
    Stato& s = stato();
    std::lock_guard blocco(s.guardia);
    return leggiImpostazione(s, azienda, messaggio);
}

int32_t apriArchivi(int32_t azienda, char* messaggio) {
    Stato& s = stato();
    std::lock_guard blocco(s.guardia);
    return apri(s, azienda, messaggio);
}

void chiudiArchivi() {
    Stato& s = stato();
    std::lock_guard blocco(s.guardia);
    chiudi(s);
}

// The caller's open accounts archive takes the place of the routines' own.
void consegnaHandleConti(int16_t handle) {
    Stato& s = stato();
    std::lock_guard blocco(s.guardia);
    s.handleConti = handle;
    if (!s.conti) return;
    if (handle >= 0) {
        s.conti->CloseArchivio();
        s.conti->Record()->ImpostaNumeroArchivio(handle);
    }
}

}  // namespace

void installaSincronizzazioneCliFor(ServiziContabili& servizi) {
    const auto init = [](int32_t azienda, int32_t, int32_t, char* messaggio) {
        return inizializza(azienda, messaggio);
    };
    const auto apriEntry = [](int32_t azienda, int32_t, char* messaggio) {
        return apriArchivi(azienda, messaggio);
    };
    servizi.WfnInitSyncCF = init;
    servizi.WfnInitSync_CFAna_Ape = init;
    servizi.WfnOpenArcSyncCF = apriEntry;
    servizi.WfnOpenArcSync_CFAna_Ape = apriEntry;
    servizi.WfnSyncAnagraficaCF = [](int32_t azienda, int32_t codice, int32_t tipo, int32_t forza,
                                     int32_t, int32_t, char* messaggio) {
        return sincronizza(Verso::VersoAnagrafiche, azienda, codice, tipo, forza, messaggio);
    };
    servizi.WfnSyncAnagrafica_CFAna_Ape = [](int32_t azienda, int32_t codice, int32_t tipo,
                                             int32_t forza, int32_t, int32_t, char* messaggio) {
        return sincronizza(Verso::VersoConti, azienda, codice, tipo, forza, messaggio);
    };
    servizi.WfnDeleteSyncAnagraficaCF = [](int32_t azienda, int32_t codice, int32_t tipo, int32_t,
                                           int32_t, char* messaggio) {
        return cancella(azienda, codice, tipo, messaggio);
    };
    servizi.WCloseArcSyncCF = chiudiArchivi;
    servizi.WCloseArcSync_CFAna_Ape = chiudiArchivi;
    servizi.WSetFDSyncCF_Ape_R = consegnaHandleConti;
}

}  // namespace kal::archivi
