#include "archive_objects/comunicazioni/aggregazioni.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "archive_objects/base/file_system.hpp"
#include "archive_objects/clienti_fornitori/cli_for.hpp"
#include "archive_objects/comunicazioni/legami.hpp"
#include "platform/core/codifiche.hpp"
#include "platform/descriptors/home/tipo_record_clienti_par.hpp"
#include "platform/descriptors/uniarc01/aggregazioni.hpp"

namespace kal::archivi {

namespace {

// The modules whose programs keep document links: invoicing and accounting.
constexpr int32_t MODULO_FATTURAZIONE = 64;
constexpr int ID_LEGAMI_CLIENTI = 2;
constexpr int ID_LEGAMI_FORNITORI = 3;
constexpr int32_t ERRORE_CODICE_USATO = 140;

std::string inMaiuscolo(std::string t, bool maiuscolo) {
    std::transform(t.begin(), t.end(), t.begin(), [maiuscolo](unsigned char c) {
        return static_cast<char>(maiuscolo ? std::toupper(c) : std::tolower(c));
    });
    return t;
}

}  // namespace

int32_t fnEnumModalitaAggregazioneFromValue(const std::string& valore) {
    if (valore == "S") return 1;
    if (valore == "P") return 2;
    return 0;
}

std::string fnValueModalitaAggregazioneFromEnum(int32_t modalita) {
    return modalita == 1 ? "S" : modalita == 2 ? "P" : "";
}

std::string fnDescrizioneModalitaAggregazione(int32_t modalita, bool plurale, bool minuscolo,
                                              bool maiuscolo) {
    std::string t = modalita == 1   ? (plurale ? "Solari" : "Solare")
                    : modalita == 2 ? (plurale ? "Pluriennali" : "Pluriennale")
                                    : "";
    if (minuscolo) return inMaiuscolo(t, false);
    if (maiuscolo) return inMaiuscolo(t, true);
    return t;
}

cUniBusAGGREG::cUniBusAGGREG()
    : IUniBusArchivio({"cUniBusAGGREG", 0, pds::uniarc01::aggregazioni::LAYOUT}) {
    try {
        archivioPar_ = std::make_unique<toolbox::AISArchivio>();
        fatturazione_ = Env()->IsModuloAbilitato(MODULO_FATTURAZIONE, 2);
        contabilita_ = Env()->IsModuloAbilitato(AREA_CONTABILITA, 2);
    } catch (...) {
        Error()->AddError(membro(".Initialize(Istanza KalToolboxLib.AISArchivio (Par))"));
    }
}

cUniBusAGGREG::~cUniBusAGGREG() = default;

std::string cUniBusAGGREG::GetMacro(int indice) const {
    static const char* const NOMI[] = {"AGRTIPORECORD",  "AGRCODICEAGGR", "AGRCODICECLIFOR",
                                       "AGRDESCRIZAGGR", "AGRTIPOAGGREG", "AGRCODCLIFORVIS"};
    return indice >= 0 && indice < 6 ? NOMI[indice] : "";
}

std::vector<int> cUniBusAGGREG::campiChiave(int chiave) const {
    switch (chiave) {
        case 0:
            return {0, 1};
        case 1:
            return {0, 2, 1};
        case 2:
            return {0, 3, 2, 1};
        default:
            return {};
    }
}

void cUniBusAGGREG::scriviDefault() {
    ImpostaFldTipoRecord(TIPO_RECORD);
    ImpostaFldModalitaAggregazione(1);
}

std::string cUniBusAGGREG::testoRecordAvanzamento() {
    return fmt::format("{} {}", FldTipoRecord(), FldProgressivo());
}

std::string cUniBusAGGREG::GetFolderArchivio(int32_t procedura) {
    try {
        int32_t p = procedura == 0 ? TipoMovimento() : procedura;
        if (p == 2 || p == 16) p = 1;
        return Env()->GetFolderArchivio(p);
    } catch (...) {
        Error()->AddError(membro(".GetFolderArchivio()"));
        return {};
    }
}

std::string cUniBusAGGREG::GetNomeArchivio() {
    return Env()->GetNomeArchivio(idArchivio());
}

std::string cUniBusAGGREG::GetPathArchivio(bool idx) {
    try {
        if (!pathArchivioImpostato().empty()) return pathArchivioImpostato();
        const std::string cartella = GetFolderArchivio();
        if (idx) return cartella + "/Idx/" + GetNomeArchivio();
        return fmt::format("{}/{:05d}/{}", cartella, CodiceAzienda(), GetNomeArchivio());
    } catch (...) {
        Error()->AddError(membro(".GetPathArchivio()"));
        return {};
    }
}

int cUniBusAGGREG::Save(int modo) {
    int stato = 0;
    try {
        auto& r = record();
        stato = r.Save(modo);
        // A code another user took meanwhile: the aggregation goes under the next free one.
        while (stato == 1 && modo == 2 && r.ErroreIsam() == ERRORE_CODICE_USATO) {
            const int32_t codice = FldProgressivo();
            if (codice == cUniEnv01::MAX_LONG) throw std::overflow_error("codice aggregazione");
            ImpostaFldProgressivo(codice + 1);
            stato = r.Save(modo);
        }
        if (stato == -1) {
            const char* etichetta = modo == 1   ? "<Record.Save (Automatic Mode)>"
                                    : modo == 2 ? "<Record.Save (Append Mode)>"
                                    : modo == 3 ? "<Record.Save (Rewrite Mode)>"
                                                : "";
            segnalaArchivio(".Save()", true, etichetta);
        }
        return stato;
    } catch (...) {
        Error()->AddError(membro(fmt::format(".Save({})", modo)));
        return stato;
    }
}

int32_t cUniBusAGGREG::NewCode() {
    int32_t esito = -1;
    try {
        UsoArchivio uso(*this, 0);
        if (!uso.aperto()) return -1;
        if (record().MoveLast() != 0) {
            esito = 1;
        } else {
            const int32_t ultimo = FldProgressivo();
            esito = ultimo == cUniEnv01::MAX_LONG ? -2 : ultimo + 1;
        }
    } catch (...) {
        Error()->AddError(membro(".NewCode()"));
    }
    return esito;
}

int cUniBusAGGREG::GetCodiceFromDescrizione(const std::string& descrizione,
                                            int32_t codiceSoggetto) {
    const std::string testoMembro = membro(".GetCodiceFromDescrizione()");
    int esito = 1;
    try {
        {
            UsoArchivio uso(*this, 2);
            if (!uso.aperto()) {
                esito = -1;
            } else {
                SetKey2(TIPO_RECORD, descrizione, 0, 0);
                const int stato = record().Requery();
                if (stato == -1) {
                    esito = -1;
                } else if (stato == 0 && FldTipoRecord() == TIPO_RECORD &&
                           FldDescrizione() == descrizione) {
                    if (FldCodiceSoggetto() == 0) {
                        esito = 0;
                    } else {
                        SetKey2(TIPO_RECORD, descrizione, codiceSoggetto, 0);
                        if (record().Requery() == 0 && FldTipoRecord() == TIPO_RECORD &&
                            FldDescrizione() == descrizione &&
                            FldCodiceSoggetto() == codiceSoggetto)
                            esito = 0;
                    }
                }
            }
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
        esito = -1;
    }
    return esito;
}

int cUniBusAGGREG::FindFirst_Key1(const std::string& tipoRecord, int32_t codiceSoggetto,
                                  int32_t progressivo) {
    try {
        SetKey1(tipoRecord, codiceSoggetto, progressivo);
        const int stato = record().Requery();
        if (stato < 0) return -1;
        if (stato != 0) return 1;
        const bool uguale = FldTipoRecord() == tipoRecord &&
                            FldCodiceSoggetto() == codiceSoggetto &&
                            (progressivo == 0 || FldProgressivo() == progressivo);
        return uguale ? 0 : 1;
    } catch (...) {
        Error()->AddError(membro(".FindFirst_Key1()"));
        return -1;
    }
}

cUniBusCliFor& cUniBusAGGREG::cliFor() {
    if (!cliFor_) {
        cliFor_ = std::make_unique<cUniBusCliFor>();
        cliFor_->ImpostaError(Error());
        cliFor_->ImpostaCodiceAzienda(CodiceAzienda());
        cliFor_->ImpostaTipoArchivio(TipoArchivio());
        cliFor_->ImpostaOttimizzaCicli(OttimizzaCicli());
    }
    return *cliFor_;
}

int cUniBusAGGREG::OpenArchivioCliFor() {
    if (TipoMovimento() == 8) {
        if (archivioPar_->Handle() >= 0 && OttimizzaCicli()) return 0;
        if (!recordPar_) {
            recordPar_ = Env()->LoadRecordCliPar();
            // The record type, which the customers layout does not name, is added in memory.
            const pds::Campo& tipo = pds::tipo_record_clienti_par::CLTIPOREC;
            if (recordPar_)
                recordPar_->AggiungiCampo(tipo.nome, static_cast<int>(tipo.tipo), tipo.offset,
                                          tipo.lunghezza, tipo.lunghezza, 0);
        }
        archivioPar_->OpenTable(
            fmt::format("{}/{:05d}/Clienti", GetFolderArchivio(), CodiceAzienda()), 1, 1);
        if (recordPar_) recordPar_->ImpostaNumeroArchivio(archivioPar_->Handle());
        return archivioPar_->Handle();
    }
    auto& c = cliFor();
    if (OttimizzaCicli() && !c.IsArchivioClosed()) return 0;
    c.OpenArchivio(1, 1, 0);
    return c.IsArchivioClosed() ? -1 : c.Archivio()->Handle();
}

int cUniBusAGGREG::ReadCliFor(int32_t codice, std::string& ragioneSociale, std::string& nome) {
    try {
        if (TipoMovimento() == 8) {
            if (archivioPar_->Handle() < 0) return 0;
            if (!recordPar_) throw std::runtime_error("tracciato dei clienti non caricato");
            auto& r = *recordPar_;
            campo(r, "CLTIPOREC").ImpostaValore("A");
            campo(r, "CLCODNOM").ImpostaIntero(codice);
            const int stato = r.Refresh(false);
            if (stato != 0) return stato;
            ragioneSociale = campo(r, "CLRAGSOC").Valore();
            nome = campo(r, "CLNOME").Valore();
            return 0;
        }
        auto& c = cliFor();
        c.SetKey0(c.GetValueTipoRecordFromEnum(TipoArchivio(), false), 0, 0, codice);
        const int esito = c.Read(false, false);
        if (esito != 0) return esito;
        ragioneSociale = c.FldCognome();
        nome = c.FldNome();
        return 0;
    } catch (...) {
        Error()->AddError(membro(".ReadCliFor()"));
        return -1;
    }
}

void cUniBusAGGREG::CloseArchivioCliFor() {
    try {
        if (OttimizzaCicli()) return;
        if (TipoMovimento() == 8)
            archivioPar_->Chiudi();
        else if (cliFor_)
            cliFor_->CloseArchivio();
    } catch (...) {
        Error()->AddError(membro(".CloseArchivioCliFor"));
    }
}

void cUniBusAGGREG::chiudiAusiliari() {
    if (cliFor_) cliFor_->ImpostaOttimizzaCicli(false);
    if (legami_) {
        legami_->ImpostaOttimizzaCicli(false);
        legami_->CloseArchivio();
    }
    if (TipoMovimento() == 8)
        archivioPar_->Chiudi();
    else if (cliFor_)
        cliFor_->CloseArchivio();
}

int cUniBusAGGREG::ExistAggregazione(const std::string& tipoRecord, const std::string& descrizione,
                                     int32_t codiceSoggetto, int32_t progressivo) {
    const std::string testoMembro = membro(".ExistAggregazione()");
    int esito = 1;
    try {
        Messages()->Clear();
        if (OpenArchivioCliFor() < 0) {
            esito = -1;
        } else {
            const std::string intestazione =
                TipoArchivio() == 1 ? "Aggregazione già inserita nei seguenti clienti:"
                                    : "Aggregazione già inserita nei seguenti fornitori:";
            SetKey2(TIPO_RECORD, descrizione, 0, 0);
            auto& r = record();
            int stato = r.Requery();
            if (stato < 0) {
                segnalaArchivio(".ExistAggregazione()", true, "<Record.Requery>");
                esito = -1;
            }
            while (esito != -1 && stato == 0 && FldTipoRecord() == tipoRecord &&
                   FldDescrizione() == descrizione) {
                const int32_t soggetto = FldCodiceSoggetto();
                if (progressivo == 0 || progressivo != FldProgressivo()) {
                    if (codiceSoggetto != 0 || soggetto == 0) {
                        if (soggetto == 0 || soggetto == codiceSoggetto) {
                            AddMessage("AGRDESCRIZAGGR", "<Aggregazione già inserita.>",
                                       LIVELLO_BLOCCANTE);
                            esito = 0;
                            break;
                        }
                    } else {
                        std::string ragione, nome;
                        if (ReadCliFor(soggetto, ragione, nome) != 0) {
                            esito = -1;
                            break;
                        }
                        std::string testoMessaggio =
                            fmt::format("{}\r\n{:06d}", intestazione, soggetto);
                        if (!ragione.empty()) testoMessaggio += " - " + ragione + " " + nome;
                        AddMessage("AGRDESCRIZAGGR", testoMessaggio, LIVELLO_BLOCCANTE);
                        esito = 0;
                    }
                }
                stato = r.MoveNext();
                if (stato < 0) {
                    segnalaArchivio(".ExistAggregazione()", true, "<Record.MoveNext>");
                    esito = -1;
                }
            }
            CloseArchivioCliFor();
        }
        if (esito == -1) Error()->Trace().push_back(testoMembro);
    } catch (...) {
        Error()->AddError(testoMembro);
        esito = -1;
    }
    return esito;
}

void cUniBusAGGREG::controlli(int operazione) {
    if (operazione == 0) {
        if (FldDescrizione().empty())
            AddMessage("AGRDESCRIZAGGR", "Non è stato indicato il campo <Descrizione>.",
                       LIVELLO_BLOCCANTE);
        return;
    }
    esitoCancellazione_ = CanDeleteAggregazione(0, 0);
}

int cUniBusAGGREG::esitoValidita() const {
    if (esitoCancellazione_ == -1) return -1;
    return IUniBusArchivio::esitoValidita();
}

int cUniBusAGGREG::IsValid(int operazione) {
    esitoCancellazione_ = 0;
    return IUniBusArchivio::IsValid(operazione);
}

cUniBusLEGAMI& cUniBusAGGREG::legami() {
    if (!legami_) {
        legami_ = std::make_unique<cUniBusLEGAMI>();
        legami_->ImpostaError(Error());
        legami_->ImpostaCodiceAzienda(CodiceAzienda());
        legami_->ImpostaTipoArchivio(TipoArchivio());
        legami_->ImpostaTipoMovimento(TipoMovimento());
        legami_->ImpostaOttimizzaCicli(OttimizzaCicli());
    }
    return *legami_;
}

bool cUniBusAGGREG::esisteFileLegami(int32_t procedura) {
    const int idLegami = TipoArchivio() == 1 ? ID_LEGAMI_CLIENTI : ID_LEGAMI_FORNITORI;
    const std::string file = fmt::format("{}/{:05d}/{}.dat", Env()->GetFolderArchivio(procedura),
                                         CodiceAzienda(), Env()->GetNomeArchivio(idLegami));
    return Env()->GetFileSystemObject()->FileExists(file);
}

// The procedures whose links are searched, in the order of the message: the accounting side
// (1, 4, 2) when its module is there and its file exists, the invoicing side (16) likewise; the
// professional fees (8) alone.
std::vector<int32_t> cUniBusAGGREG::procedureDaCercare() {
    if (TipoMovimento() == 8) return {8};
    if (TipoMovimento() != 1 && TipoMovimento() != 2 && TipoMovimento() != 4 &&
        TipoMovimento() != 16)
        return {};
    std::vector<int32_t> procedure;
    if (contabilita_ && esisteFileLegami(1)) procedure.insert(procedure.end(), {1, 4, 2});
    if (fatturazione_ && esisteFileLegami(16)) procedure.push_back(16);
    return procedure;
}

int32_t fnModuloFromTipoMovimento(int32_t procedura) {
    switch (procedura) {
        case 1:
            return AREA_CONTABILITA;
        case 2:
            return 5;
        case 4:
            return 0x10000000;
        case 8:
            return 16;
        case 16:
            return MODULO_FATTURAZIONE;
        default:
            return 0;
    }
}

std::string cUniBusAGGREG::DescrizioneOperazioniModulo(int32_t modulo, int32_t primaData,
                                                       int32_t ultimaData) {
    const std::string nome = modulo == AREA_CONTABILITA      ? "Contabilità"
                             : modulo == MODULO_FATTURAZIONE ? "Fatturazione"
                                                             : Env()->GetNomeModulo(modulo);
    const auto data = [](int32_t numero) {
        const core::DataCivile d = core::dataDaNumero(numero);
        return d.anno == 0 ? std::string()
                           : fmt::format("{:02d}/{:02d}/{:04d}", d.giorno, d.mese, d.anno);
    };
    return fmt::format(" - {}\r\n      - (Prima operazione {}) - (Ultima operazione {}).", nome,
                       data(primaData), data(ultimaData));
}

int cUniBusAGGREG::FindOperazioniAggregazione(int32_t codice, int32_t procedura, int32_t& primaData,
                                              int32_t& ultimaData) {
    const std::string testoMembro = ".FindOperazioniAggregazione()";
    primaData = ultimaData = 0;
    auto& l = legami();
    const int32_t movimentoPrima = l.TipoMovimento();
    int esito = 1;
    try {
        l.ImpostaTipoMovimento(procedura);
        if (l.OpenArchivio(1, 1, 5) < 0) {
            Error()->Trace().push_back(membro(testoMembro));
            l.ImpostaTipoMovimento(movimentoPrima);
            return -1;
        }
        auto& r = *l.Record();
        const std::string lettera = l.GetValueTipoMovimentoFromEnum(procedura);
        const auto coincide = [&] {
            return l.FldCodiceAggregazione() == codice && l.FldProceduraDocumento() == procedura;
        };
        const auto segnala = [&](const char* etichetta) {
            Error()->AddIsamError(membro(testoMembro), l.GetIsErrNo(true),
                                  l.GetDescriptionIsamError(true), l.GetPathArchivio(false),
                                  etichetta, ERR_ARCHIVIO);
            esito = -1;
        };
        l.SetKey5(codice, lettera, 0, 0, false);
        int stato = r.Requery();
        if (stato == -1) {
            segnala("<Record.Requery>");
        } else if (stato == 0 && coincide()) {
            primaData = ultimaData = l.FldDataRegistrazioneDocumento();
            // The first key after the procedure's links: the record before it is the last one.
            l.SetKey5(codice, std::string(1, static_cast<char>(lettera[0] + 1)), 0, 0, false);
            stato = r.Requery();
            int indietro = 0;
            const char* etichetta = "";
            if (stato == 0) {
                indietro = r.MovePrevious();
                etichetta = "<Record.MovePrevious>";
            } else if (stato == 1) {
                indietro = r.MoveLast();
                etichetta = "<Record.MoveLast>";
            } else {
                segnala("<Record.Requery (2)>");
            }
            if (esito != -1) {
                if (indietro == 0) {
                    if (coincide()) ultimaData = l.FldDataRegistrazioneDocumento();
                    esito = 0;
                } else if (indietro == -1) {
                    segnala(etichetta);
                } else {
                    esito = 0;
                }
            }
        }
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        esito = -1;
    }
    l.CloseArchivio();
    l.ImpostaTipoMovimento(movimentoPrima);
    return esito;
}

int cUniBusAGGREG::FindOperazioniAggregazioneSoggetti(int32_t codice, int32_t procedura,
                                                      std::vector<SoggettoAggregato>& soggetti) {
    const std::string testoMembro = ".FindOperazioniAggregazioneSoggetti()";
    auto& l = legami();
    const int32_t movimentoPrima = l.TipoMovimento();
    int esito = 1;
    try {
        l.ImpostaTipoMovimento(procedura);
        if (l.OpenArchivio(1, 1, 5) < 0) {
            Error()->Trace().push_back(membro(testoMembro));
            l.ImpostaTipoMovimento(movimentoPrima);
            return -1;
        }
        auto& r = *l.Record();
        l.SetKey5(codice, l.GetValueTipoMovimentoFromEnum(procedura), 0, 0, false);
        int stato = r.Requery();
        if (stato == -1) {
            Error()->AddIsamError(membro(testoMembro), l.GetIsErrNo(true),
                                  l.GetDescriptionIsamError(true), l.GetPathArchivio(false),
                                  "<Record.Requery>", ERR_ARCHIVIO);
            esito = -1;
        }
        while (esito != -1 && stato == 0 && l.FldCodiceAggregazione() == codice &&
               l.FldProceduraDocumento() == procedura) {
            esito = 0;
            const int32_t soggetto = l.FldCodiceSoggetto();
            const int32_t data = l.FldDataRegistrazioneDocumento();
            auto s = std::find_if(soggetti.begin(), soggetti.end(),
                                  [&](const SoggettoAggregato& x) { return x.codice == soggetto; });
            if (s == soggetti.end()) {
                soggetti.push_back({TipoArchivio(), soggetto, {}});
                s = std::prev(soggetti.end());
            }
            auto o = std::find_if(s->operazioni.begin(), s->operazioni.end(),
                                  [&](const cOpeProc& x) { return x.Procedura == procedura; });
            if (o == s->operazioni.end())
                s->operazioni.push_back({procedura, data, data});
            else
                o->DataFinale = data;
            stato = r.MoveNext();
            if (stato < 0) {
                Error()->AddIsamError(membro(testoMembro), l.GetIsErrNo(true),
                                      l.GetDescriptionIsamError(true), l.GetPathArchivio(false),
                                      "<Record.MoveNext>", ERR_ARCHIVIO);
                esito = -1;
            }
        }
    } catch (...) {
        Error()->AddError(membro(testoMembro));
        esito = -1;
    }
    l.CloseArchivio();
    l.ImpostaTipoMovimento(movimentoPrima);
    return esito;
}

int cUniBusAGGREG::CanDeleteAggregazione(int32_t progressivo, int32_t codiceSoggetto) {
    try {
        const int32_t codice = progressivo != 0 ? progressivo : FldProgressivo();
        const int32_t soggetto = codiceSoggetto != 0 ? codiceSoggetto : FldCodiceSoggetto();
        return soggetto < 1 ? CanDeleteAggregazioneSoggetti(codice)
                            : CanDeleteAggregazioneModuli(codice);
    } catch (...) {
        Error()->AddError(membro(".CanDeleteAggregazione()"));
        return -1;
    }
}

std::string cUniBusAGGREG::intestazioneCancellazione() {
    return "L'aggregazione " + FldDescrizione() +
           " non può essere cancellata poichè è stata utilizzata ";
}

int cUniBusAGGREG::CanDeleteAggregazioneModuli(int32_t codice) {
    std::string elenco;
    bool primaRiga = true;
    for (const int32_t procedura : procedureDaCercare()) {
        int32_t prima = 0, ultima = 0;
        const int esito = FindOperazioniAggregazione(codice, procedura, prima, ultima);
        if (esito == -1) return -1;
        if (esito != 0) continue;
        // The accounting line opens the list; every other line starts on a line of its own.
        if (!(primaRiga && (procedura == 1 || procedura == 8))) elenco += "\r\n";
        elenco += DescrizioneOperazioniModulo(fnModuloFromTipoMovimento(procedura), prima, ultima);
        primaRiga = false;
    }
    if (elenco.empty()) return 0;
    AddMessage("AGRDESCRIZAGGR",
               intestazioneCancellazione() +
                   "per aggregare operazioni relative ai seguenti moduli :\r\n" + elenco,
               LIVELLO_BLOCCANTE);
    return 1;
}

int cUniBusAGGREG::CanDeleteAggregazioneSoggetti(int32_t codice) {
    if (OpenArchivioCliFor() < 0) {
        Error()->Trace().push_back(membro(".CanDeleteAggregazione()"));
        return -1;
    }
    std::vector<SoggettoAggregato> soggetti;
    int esito = 0;
    for (const int32_t procedura : procedureDaCercare()) {
        if (FindOperazioniAggregazioneSoggetti(codice, procedura, soggetti) == -1) {
            esito = -1;
            break;
        }
    }
    if (esito == 0 && !soggetti.empty()) {
        std::string testoMessaggio =
            intestazioneCancellazione() +
            (TipoArchivio() == 1 ? "per aggregare operazioni relative ai seguenti clienti :"
                                 : "per aggregare operazioni relative ai seguenti fornitori :") +
            "\r\n";
        for (const auto& s : soggetti) {
            testoMessaggio += fmt::format("\r\n{:05d}", s.codice);
            std::string ragione, nome;
            if (ReadCliFor(s.codice, ragione, nome) == 0)
                testoMessaggio += " - " + ragione + " " + nome;
            for (const auto& o : s.operazioni)
                testoMessaggio +=
                    "\r\n" + DescrizioneOperazioniModulo(fnModuloFromTipoMovimento(o.Procedura),
                                                         o.DataIniziale, o.DataFinale);
        }
        AddMessage("AGRDESCRIZAGGR", testoMessaggio, LIVELLO_BLOCCANTE);
        esito = 1;
    }
    CloseArchivioCliFor();
    return esito;
}

void cUniBusAGGREG::SetKey0(const std::string& t, int32_t progressivo, bool f) {
    SetKey(0, {testo(t), progressivo}, f);
}
void cUniBusAGGREG::SetKey1(const std::string& t, int32_t soggetto, int32_t progressivo, bool f) {
    SetKey(1, {testo(t), soggetto, progressivo}, f);
}
void cUniBusAGGREG::SetKey2(const std::string& t, const std::string& descrizione, int32_t soggetto,
                            int32_t progressivo, bool f) {
    SetKey(2, {testo(t), testo(descrizione), soggetto, progressivo}, f);
}
int cUniBusAGGREG::FilterKey0(const std::string& t, int32_t progressivo) {
    return FilterKey(0, {testo(t), progressivo});
}
int cUniBusAGGREG::FilterKey1(const std::string& t, int32_t soggetto, int32_t progressivo) {
    return FilterKey(1, {testo(t), soggetto, progressivo});
}
int cUniBusAGGREG::FilterKey2(const std::string& t, const std::string& descrizione,
                              int32_t soggetto, int32_t progressivo) {
    return FilterKey(2, {testo(t), testo(descrizione), soggetto, progressivo});
}

std::string cUniBusAGGREG::GetItemKey(const std::string& t, int32_t progressivo) {
    try {
        if (!t.empty()) return fmt::format("K|{}|{}", t, progressivo);
        return fmt::format("K|{}|{}", FldTipoRecord(), FldProgressivo());
    } catch (...) {
        Error()->AddError(membro(".GetItemKey()"));
        return {};
    }
}

std::string cUniBusAGGREG::GetDescrizioneModalitaAggregazione(int32_t modalita, bool plurale,
                                                              bool minuscolo, bool maiuscolo) {
    return fnDescrizioneModalitaAggregazione(modalita != 0 ? modalita : FldModalitaAggregazione(),
                                             plurale, minuscolo, maiuscolo);
}

}  // namespace kal::archivi
