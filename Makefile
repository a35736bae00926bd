# make run   installs what is missing, builds what it runs, creates the sample data root and runs
#            the main job on it
# make test  installs what is missing, builds with the sanitizers and runs every test
# make bench builds optimised and runs the benchmarks
# make fuzz  builds the fuzz targets with clang and libFuzzer and runs each for FUZZ_SECONDS

JOBS      ?= $(shell nproc)
BUILD     ?= build/release
TESTBUILD ?= build/test
SAMPLE    ?= build/sample
FUZZBUILD ?= build/fuzz
FUZZ_SECONDS ?= 30

# What `make run` runs: the libraries the desk host loads (the desk's jobs, the engine), the desk
# host, the sample data tool, the payslip engines and their command-line fronts, the front of the
# UniEmens file merge, the accounting archives' sample tool and front, the command that runs INPS's
# content controls over a UniEmens file; no test or benchmark program.
RUN_TARGETS := KalFilingEngine KalFilingDesk kal_desk kal_dati_esempio KalPayslipEngine kal_busta_mese \
               kal_unione_uniemens \
               kal_archivi_esempio kal_archivi_contabili \
               KalCollabPayslip kal_busta_collaboratore kal_controlli_uniemens

.PHONY: deps run test fuzz bench gallery build build-run configure build-test clean format

deps:
	@scripts/installa-dipendenze.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

build-run: configure
	cmake --build $(BUILD) -j $(JOBS) --target $(RUN_TARGETS)

build-test: deps
	cmake -S . -B $(TESTBUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKAL_SANITIZERS=ON -DKAL_WERROR=ON
	cmake --build $(TESTBUILD) -j $(JOBS)

# The sample installation is written without the payslips the payslip engine computes; the
# attendance company's clerk FERRARI GIULIA has her January and February computed first (her
# year, below); the engine's run over each company's employees (company 0001, the attendance
# company 0002, then the building company 0003 with its site workers on the building workers'
# fund, the concert company 0004 with its orchestra player on the entertainment workers' fund,
# the municipal consortium 0005 with its clerk and its assistant on the local authorities' public
# funds, the lyric company 0006 that keeps attendance, with its player insured with that fund
# before 1996, the foundry 0007 whose clerk's ordinary CIG INPS pays directly, the farm 0009 with
# its permanent and seasonal agricultural workers, whose agricultural position window the batch
# confirms)
# computes and registers March 2024's payslips and prints their table (a failed run fails the
# target). The engine and the tools run with the temporary folder in the sample root, made
# empty at every run, so that the engine's work archives of an earlier run never reach this one.
# The batch leaves out company 0001's leaver (his termination payslip is entered on its own, with
# the end of the employment in its header); the sample tool then makes his year through the
# engine: his January and February, each carried onto his numeric card, and his termination
# payslip of March with its tax adjustment over the year (a payslip not registered fails the
# target). The month's payslips of the companies are then listed with who made them; any
# payslip the engine should have computed and did not fails the target. After the companies'
# March, the collaborators' engine computes the March payslips of company 0001's director and of
# the coach of the amateur sports association 0008, each loaded first from the contract chosen
# for it (its INPS position printed), and prints their figures: the director's is computed to its
# net and saved (a failure of either fails the target); the coach's, under the sports work reform,
# is computed to its net with his contribution exemption and his income-tax allowance and saved
# (a failure fails the target); with no contribution base in March he has nothing to declare.
# The monthly declaration job, unattended ("OPK"), computes March 2024 for the companies, its
# employees and then its collaborators (company 0001's director is declared under the company's
# collaborators' INPS position, which her payslip took from her contract), then, for the
# public bodies alone (which the employees' and collaborators' runs leave out: their staff is
# declared in the public-sector list), their public-sector staff ("I") (the consortium's clerk's
# February, declared again in March, is then entered as the consultant enters it), then, for
# the farms alone (left out of the employees' run: their workers are declared in the file's
# agricultural part, once the consultant has keyed the agricultural data of their payslips),
# their agricultural workers ("M"), and prints its report: the numbered warnings of
# "cReport.log" (the job shows them; each of the four runs writes its own, and the month's four
# are kept together in it) and their count,
# or that there were none. The job's file run then writes each company's UniEmens file of the
# month into the sample root's work folder, each checked against INPS's schema (the path and the
# outcome are printed; an invalid file, or a company without its file, fails the target) and
# then by INPS's content controls beyond the schema (each finding printed; a finding fails the
# target); the collaborators declared in company 0001's file are printed, each with the first and last day of
# the month's activity (a file without its director fails the target); the first two companies' files are then merged into one, the merge report printed and the merged
# file checked against INPS's schema and its content controls (a merge not saved, a merged file
# not valid or with a finding, fails the target); then
# FERRARI's months from April to December, December with her year-end adjustment (her March,
# computed with her company's, is carried onto her numeric card right after that run); last,
# every archive of the sample data root with its number of records.
# Each step's output is also kept in the sample's work folder, and the run ends with a summary of
# the month on one screen (scripts/riepilogo-esempio.sh), which names the file of the archives'
# table. The whole output is kept in RUNLOG, and an output that is not valid UTF-8 fails the
# target.
UNIEMENS_XSD := schemas/uniemens/UniEMENSind.xsd
SAMPLE_TMP = $(abspath $(SAMPLE))/tmp
RUNLOG ?= build/make_run.txt
DITTE_ESEMPIO := 1 2 3 4 5 6 7 9
ENTI_ESEMPIO := 5
DITTE_AGRICOLE := 9
run: build-run
	@mkdir -p $(dir $(RUNLOG))
	@{ $(MAKE) --no-print-directory esempio-mese 2>&1; echo $$? > $(RUNLOG).esito; } | tee $(RUNLOG); \
	  esito=$$(cat $(RUNLOG).esito); rm -f $(RUNLOG).esito; test "$$esito" -eq 0 || exit "$$esito"; \
	  iconv -f UTF-8 -t UTF-8 $(RUNLOG) > /dev/null || \
	    { echo "L'uscita di make run in $(RUNLOG) non e' UTF-8 valido"; exit 1; }

.PHONY: esempio-mese
esempio-mese:
	rm -rf $(SAMPLE_TMP)
	mkdir -p $(SAMPLE_TMP)
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --sovrascrivi \
	  --senza-buste-calcolate
	$(MAKE) --no-print-directory mesi-impiegata MESI_IMPIEGATA="$(MESI_PRIMA_DI_MARZO)"
	for ditta in $(DITTE_ESEMPIO); do \
	  lotto=$(SAMPLE)/home/lotto_$$(printf %04d $$ditta).txt; \
	  TMPDIR=$(SAMPLE_TMP) $(BUILD)/apps/busta_mese/kal_busta_mese --radice $(SAMPLE) \
	    --ditta $$ditta --anno 2024 --mese 3 --lotto 2 > $$lotto; esito=$$?; cat $$lotto; \
	  test $$esito -eq 0 || exit 1; \
	done
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/apps/busta_collaboratore/kal_busta_collaboratore \
	  --radice $(SAMPLE) --ditta 1 --collaboratore 1 --anno 2024 --mese 3 --compenso 2500 --registra \
	  > $(SAMPLE)/home/busta_collaboratore_0001_1.txt; esito=$$?; \
	  cat $(SAMPLE)/home/busta_collaboratore_0001_1.txt; test $$esito -eq 0
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/apps/busta_collaboratore/kal_busta_collaboratore \
	  --radice $(SAMPLE) --ditta 8 --collaboratore 1 --anno 2024 --mese 3 --compenso 800 --registra \
	  > $(SAMPLE)/home/busta_collaboratore_0008_1.txt; esito=$$?; \
	  cat $(SAMPLE)/home/busta_collaboratore_0008_1.txt; test $$esito -eq 0
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --anno-cessati
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) \
	  --riporta-numerica-impiegata 3
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --buste 2024 3 \
	  > $(SAMPLE)/home/buste_mese.txt; esito=$$?; cat $(SAMPLE)/home/buste_mese.txt; \
	  test $$esito -eq 0
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --dati-agricoli
	printf '%s\n' $(filter-out $(ENTI_ESEMPIO) $(DITTE_AGRICOLE),$(DITTE_ESEMPIO)) \
	  > $(SAMPLE)/home/ditte_esempio.lst
	printf '%s\n' $(ENTI_ESEMPIO) > $(SAMPLE)/home/enti_esempio.lst
	printf '%s\n' $(DITTE_AGRICOLE) > $(SAMPLE)/home/ditte_agricole.lst
	rm -f $(SAMPLE)/home/cReport.log $(SAMPLE)/home/cReport_mese.log
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.cLavMenTe --ditte $(SAMPLE)/home/ditte_esempio.lst \
	  --campo TMPSESS=C --campo TMPTIPCE=D --campo TMPANNO=2024 --campo TMPMESE=3 --campo TMPALMES=3
	[ ! -f $(SAMPLE)/home/cReport.log ] || cat $(SAMPLE)/home/cReport.log >> $(SAMPLE)/home/cReport_mese.log
	rm -f $(SAMPLE)/home/cReport.log
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.cLavMenTe --ditte $(SAMPLE)/home/ditte_esempio.lst \
	  --campo TMPSESS=C --campo TMPTIPCE=C --campo TMPANNO=2024 --campo TMPMESE=3 --campo TMPALMES=3
	[ ! -f $(SAMPLE)/home/cReport.log ] || cat $(SAMPLE)/home/cReport.log >> $(SAMPLE)/home/cReport_mese.log
	rm -f $(SAMPLE)/home/cReport.log
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.cLavMenTe --ditte $(SAMPLE)/home/enti_esempio.lst \
	  --campo TMPSESS=C --campo TMPTIPCE=I --campo TMPANNO=2024 --campo TMPMESE=3 --campo TMPALMES=3
	[ ! -f $(SAMPLE)/home/cReport.log ] || cat $(SAMPLE)/home/cReport.log >> $(SAMPLE)/home/cReport_mese.log
	rm -f $(SAMPLE)/home/cReport.log
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.cLavMenTe --ditte $(SAMPLE)/home/ditte_agricole.lst \
	  --campo TMPSESS=C --campo TMPTIPCE=M --campo TMPANNO=2024 --campo TMPMESE=3 --campo TMPALMES=3
	[ ! -f $(SAMPLE)/home/cReport.log ] || cat $(SAMPLE)/home/cReport.log >> $(SAMPLE)/home/cReport_mese.log
	rm -f $(SAMPLE)/home/cReport.log
	[ ! -f $(SAMPLE)/home/cReport_mese.log ] || mv $(SAMPLE)/home/cReport_mese.log $(SAMPLE)/home/cReport.log
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --avvisi \
	  > $(SAMPLE)/home/avvisi_mese.txt; esito=$$?; cat $(SAMPLE)/home/avvisi_mese.txt; \
	  test $$esito -eq 0
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --dati-uniemens-cig
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --periodo-precedente-pa
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/tools/kal_dati_esempio \
	  --radice $(SAMPLE) --uniemens 2024 3 > $(SAMPLE)/home/uniemens_esempio.txt; \
	  esito=$$?; cat $(SAMPLE)/home/uniemens_esempio.txt; test $$esito -eq 0
	@sed -n 's/^File UniEmens: //p' $(SAMPLE)/home/uniemens_esempio.txt > $(SAMPLE)/home/uniemens_file.lst; \
	  attesi=$$(echo $(DITTE_ESEMPIO) | wc -w); scritti=$$(wc -l < $(SAMPLE)/home/uniemens_file.lst); \
	  if [ "$$scritti" -ne "$$attesi" ]; then \
	    echo "File UniEmens scritti: $$scritti, attesi $$attesi (uno per ditta)"; exit 1; \
	  fi; \
	  validazione=$(SAMPLE)/home/uniemens_validazione.txt; rm -f $$validazione; \
	  while IFS= read -r file; do \
	    if xmllint --noout --nonet --schema $(UNIEMENS_XSD) "$$file" 2> $(SAMPLE)/home/uniemens_xmllint.txt; then \
	      echo "Validazione con lo schema INPS di $$file: file valido" | tee -a $$validazione; \
	    else \
	      cat $(SAMPLE)/home/uniemens_xmllint.txt; \
	      echo "Validazione con lo schema INPS di $$file: file NON valido"; exit 1; \
	    fi; \
	  done < $(SAMPLE)/home/uniemens_file.lst
	@xargs -d '\n' $(BUILD)/tools/kal_controlli_uniemens < $(SAMPLE)/home/uniemens_file.lst \
	  > $(SAMPLE)/home/uniemens_controlli.txt; esito=$$?; cat $(SAMPLE)/home/uniemens_controlli.txt; \
	  test $$esito -eq 0
	@file=$$(grep '_0001_' $(SAMPLE)/home/uniemens_file.lst); \
	  echo "Collaboratori dichiarati nel file $$file:"; \
	  sed -n '/<Collaboratore>/,/<\/Collaboratore>/s/^ *//p' "$$file"; \
	  grep -q '<CFCollaboratore>VRDNNA80A41H501H</CFCollaboratore>' "$$file" || \
	    { echo "VERDI ANNA (ditta 0001) non dichiarata"; exit 1; }
	@unito=$(abspath $(SAMPLE))/home/uniemens_unito.xml; rm -f "$$unito"; \
	  set -- $$(head -n 2 $(SAMPLE)/home/uniemens_file.lst); \
	  TMPDIR=$(SAMPLE_TMP) $(BUILD)/bin/kal_unione_uniemens --radice $(SAMPLE) --uscita "$$unito" \
	    "$$1" "$$2" || exit 1; \
	  if xmllint --noout --nonet --schema $(UNIEMENS_XSD) "$$unito" 2> $(SAMPLE)/home/uniemens_xmllint.txt; then \
	    echo "Validazione con lo schema INPS del file unito $$unito: file valido" | \
	      tee -a $(SAMPLE)/home/uniemens_validazione.txt; \
	  else \
	    cat $(SAMPLE)/home/uniemens_xmllint.txt; \
	    echo "Validazione con lo schema INPS del file unito $$unito: file NON valido"; exit 1; \
	  fi; \
	  $(BUILD)/tools/kal_controlli_uniemens "$$unito"
	$(MAKE) --no-print-directory stampa-quadratura
	$(MAKE) --no-print-directory mesi-impiegata MESI_IMPIEGATA="$(MESI_DOPO_MARZO)"
	TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) --riepilogo \
	  > $(SAMPLE)/home/archivi.txt
	$(BUILD)/tools/archivi_esempio/kal_archivi_esempio --radice $(SAMPLE)/archivi_contabili
	$(BUILD)/apps/archivi_contabili/kal_archivi_contabili --radice $(SAMPLE)/archivi_contabili \
	  elenca clienti
	$(BUILD)/apps/archivi_contabili/kal_archivi_contabili --radice $(SAMPLE)/archivi_contabili \
	  elenca conti
	@scripts/riepilogo-esempio.sh $(SAMPLE) 03/2024

# The company reconciliation of March 2024 of the sample's companies, printed unattended into a
# PDF file of the work folder (the printer settings of the print say so), then the individual
# reconciliation of January to March 2024 of company 0001's workers; each run prints where its
# file is, and a run without its file fails the target.
.PHONY: stampa-quadratura
stampa-quadratura:
	mkdir -p $(SAMPLE)/home/wizard
	printf '%s\n' $(DITTE_ESEMPIO) > $(SAMPLE)/home/wizard/quadratura_esempio.lst
	printf '[UNI_QUA]\nDEVICENAME=File PDF\nVIDEO=N\nCOPIES=1\n' > $(SAMPLE)/dati/opk_stampanti.ini
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.cQuaAziSt --ditte $(SAMPLE)/home/wizard/quadratura_esempio.lst \
	  --descrittore lavmente_stampa --campo TMPANNO=2024 --campo TMPMESE=3 --campo TMPSESS=1 \
	  2> $(SAMPLE)/home/stampa_quadratura.txt; esito=$$?; cat $(SAMPLE)/home/stampa_quadratura.txt; \
	  test $$esito -eq 0 && grep -q '^.*Stampa salvata nel file: .*\.pdf' $(SAMPLE)/home/stampa_quadratura.txt
	printf '1\n' > $(SAMPLE)/home/wizard/quadratura_individuale_esempio.lst
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.cQuaIndSt --ditte $(SAMPLE)/home/wizard/quadratura_individuale_esempio.lst \
	  --descrittore lavmente_stampa --campo TMPANNO=2024 --campo TMPMESE=1 --campo TMPALMES=3 \
	  --campo TMPSESS=1 2> $(SAMPLE)/home/stampa_quadratura_individuale.txt; esito=$$?; \
	  cat $(SAMPLE)/home/stampa_quadratura_individuale.txt; test $$esito -eq 0 && \
	  grep -q '^.*Stampa salvata nel file: .*\.pdf' $(SAMPLE)/home/stampa_quadratura_individuale.txt
	$(MAKE) --no-print-directory stampe-esempio

# The sample's further prints of March 2024, unattended like the reconciliations above and over
# the same companies, each into a PDF file of the work folder (each run prints where its file is,
# and a run without its file fails the target): the virtual DM10 of each INPS position, which
# takes its print date from the options (today, as a day number: 1 January 1900 is day 1), then
# the company reconciliation in detail by cause.
define stampa_esempio
	TMPDIR=$(SAMPLE_TMP) QT_QPA_PLATFORM=offscreen $(BUILD)/bin/kal_desk --radice $(SAMPLE) \
	  --opk KalFilingDesk.$(1) --ditte $(SAMPLE)/home/wizard/quadratura_esempio.lst \
	  --descrittore lavmente_stampa --campo TMPANNO=2024 --campo TMPMESE=3 --campo TMPSESS=1 $(3) \
	  2> $(SAMPLE)/home/$(2).txt; esito=$$?; cat $(SAMPLE)/home/$(2).txt; \
	  test $$esito -eq 0 && grep -q '^.*Stampa salvata nel file: .*\.pdf' $(SAMPLE)/home/$(2).txt
endef
.PHONY: stampe-esempio
stampe-esempio:
	grep -q '^\[UNI_VIR\]' $(SAMPLE)/dati/opk_stampanti.ini || \
	  printf '[UNI_VIR]\nDEVICENAME=File PDF\nVIDEO=N\nCOPIES=1\n' >> $(SAMPLE)/dati/opk_stampanti.ini
	$(call stampa_esempio,cDm10VirtSt,stampa_dm10_virtuale,\
	  --campo TMPDATSTA=$$(( $$(date +%s) / 86400 + 25568 )))
	$(call stampa_esempio,cQuaAziCauSt,stampa_quadratura_causali)

# The year of company 0002's clerk FERRARI GIULIA (employee 1): the engine's run over the
# employees of a selection file that names her alone ("calccc_seldip", her code in 4 bytes, low
# byte first), month by month, January and February before the companies' March, April to
# December after it. Her 2023 surcharges are withheld in nine instalments from March, her 730
# refund is paid in July and December makes her year-end adjustment, with the 13th month and the
# 2024 surcharges of Lazio and Rome. The sequence stops at the
# first month the engine leaves her without a payslip, with the engine's reason printed: a later
# month computed without it would not be her month (a refund not paid, a withholding not
# made); a failed run fails the target. After each month the sample tool makes the monthly
# update: her payslips of the month are carried onto her numeric card and her other data by the
# engine's posting (a failed posting fails the target): the taxable income, tax, INPS base and
# deduction days, the instalments and the 730 amounts paid, the 13th month accrued, which the
# later months and the year-end adjustment read back. The mark of a stopped sequence lies in
# the work folder, which the sample tool makes anew at every run.
MESI_PRIMA_DI_MARZO := 1 2
MESI_DOPO_MARZO := 4 5 6 7 8 9 10 11 12
.PHONY: mesi-impiegata
mesi-impiegata:
	@if [ -e $(SAMPLE)/home/impiegata_ferma ]; then exit 0; fi; \
	printf '\001\000\000\000' > $(SAMPLE)/home/calccc_seldip; \
	for mese in $(MESI_IMPIEGATA); do \
	  TMPDIR=$(SAMPLE_TMP) $(BUILD)/apps/busta_mese/kal_busta_mese --radice $(SAMPLE) \
	    --ditta 2 --anno 2024 --mese $$mese --lotto 3 > $(SAMPLE)/home/impiegata_mese.txt; \
	  esito=$$?; cat $(SAMPLE)/home/impiegata_mese.txt; \
	  if [ $$esito -ne 0 ]; then rm -f $(SAMPLE)/home/calccc_seldip; exit 1; fi; \
	  if ! grep -q 'buste registrate 1,' $(SAMPLE)/home/impiegata_mese.txt; then \
	    echo "Anno di FERRARI GIULIA (ditta 0002): la busta $$mese/2024 non e' stata calcolata," \
	      "i mesi seguenti non si elaborano"; \
	    touch $(SAMPLE)/home/impiegata_ferma; break; \
	  fi; \
	  TMPDIR=$(SAMPLE_TMP) $(BUILD)/tools/kal_dati_esempio --radice $(SAMPLE) \
	    --riporta-numerica-impiegata $$mese || { rm -f $(SAMPLE)/home/calccc_seldip; exit 1; }; \
	done; rm -f $(SAMPLE)/home/calccc_seldip

test: build-test
	cd $(TESTBUILD) && ctest --output-on-failure --timeout 600 -j $(JOBS)

fuzz: deps
	scripts/fuzz.sh $(FUZZBUILD) $(FUZZ_SECONDS) $(JOBS)

# The gallery's pictures; when `make run` has made the sample installation, also the UniEmens-CIG
# sections on its own month (company 0007's March) in build/gallery/esempio.
gallery: build
	$(BUILD)/bin/kal_galleria build/gallery
	if [ -d $(SAMPLE)/dati ]; then \
	  TMPDIR=$(SAMPLE_TMP) $(BUILD)/bin/kal_galleria build/gallery/esempio $(SAMPLE); fi

# The benchmarks print ratios measured in the same run. Every one but the record manager's also
# measures a company of 10,000 employees (KAL_BENCH_DIECIMILA) when the machine has at least
# BENCH_MEMORIA_GB of memory available: the payslip bench keeps that company's archives and a
# copy of the ones its batch touches in memory (about 7.5 GB with its process); with less the
# size is left out, and said so.
BENCH_MEMORIA_GB ?= 12
bench: build
	@disponibile=$$(awk '/^MemAvailable:/ {print int($$2 / 1048576)}' /proc/meminfo); \
	if [ "$${disponibile:-0}" -ge $(BENCH_MEMORIA_GB) ]; then export KAL_BENCH_DIECIMILA=1; \
	else echo "bench: $${disponibile} GB di memoria disponibili, meno di $(BENCH_MEMORIA_GB):" \
	  "l'azienda di 10.000 dipendenti resta fuori"; fi; \
	set -e; \
	$(BUILD)/bench/bench_archivi; \
	$(BUILD)/bench/bench_mensile; \
	KAL_ORIGINE_SORGENTI=$(CURDIR) QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_xml; \
	KAL_ORIGINE_SORGENTI=$(CURDIR) QT_QPA_PLATFORM=offscreen $(BUILD)/bench/bench_invio; \
	$(BUILD)/bench/bench_buste

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
