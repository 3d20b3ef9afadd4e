// Compiles the C++ engine. Users need a C++17 compiler, never CMake.
//
// The engine is on every user's critical build path, so it is built as a few unity
// units: the sources are split into as many chunks as cargo grants jobs, each chunk
// one translation unit that includes its sources, compiled in parallel. Headers are
// then parsed once per chunk rather than once per file. Chunks are balanced by each
// source's measured compile cost (unity-weights.txt), not by its size. The `cc`
// crate configures the compiler; this script runs the processes itself instead of
// using cc's `parallel` feature, whose jobserver dependency (and its libc) would
// lengthen the critical path. QUORBET_UNITY_CHUNKS overrides the number of chunks.
use std::path::{Path, PathBuf};
use std::sync::atomic::{AtomicUsize, Ordering};
use std::sync::Mutex;

/// Debug entries (`debug*.cpp`: node dumps for differential tests) are left out of
/// users' builds; the `debug` feature, which only the workspace's tests enable, adds them.
fn wanted(path: &Path) -> bool {
    let debug = path.file_name().is_some_and(|n| n.to_string_lossy().starts_with("debug"));
    !debug || std::env::var_os("CARGO_FEATURE_DEBUG").is_some()
}

fn collect(dir: &Path, out: &mut Vec<PathBuf>) {
    let mut entries: Vec<_> = std::fs::read_dir(dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()))
        .map(|e| e.expect("directory entry").path())
        .collect();
    entries.sort();
    for path in entries {
        if path.is_dir() {
            collect(&path, out);
        } else if path.extension().is_some_and(|x| x == "cpp") && wanted(&path) {
            out.push(path);
        }
    }
}

fn jobs() -> usize {
    std::env::var("QUORBET_UNITY_CHUNKS")
        .or_else(|_| std::env::var("NUM_JOBS"))
        .ok()
        .and_then(|n| n.parse().ok())
        .or_else(|| std::thread::available_parallelism().ok().map(|n| n.get()))
        .unwrap_or(1)
        .max(1)
}

/// What a source costs to compile, in ms: its own code, and its headers alone.
#[derive(Clone, Copy)]
struct Cost {
    own: u64,
    headers: u64,
}

/// The costs of `sources` from unity-weights.txt (written by scripts/unity-weights.py);
/// a source missing from it costs the median.
fn costs(root: &Path, sources: &[PathBuf]) -> Vec<Cost> {
    let table = std::fs::read_to_string(root.join("unity-weights.txt")).unwrap_or_default();
    let known: std::collections::HashMap<&str, Cost> = table
        .lines()
        .filter(|l| !l.starts_with('#'))
        .filter_map(|l| {
            let mut words = l.split_whitespace();
            let path = words.next()?;
            let own = words.next()?.parse().ok()?;
            let headers = words.next()?.parse().ok()?;
            Some((path, Cost { own, headers }))
        })
        .collect();
    let src = root.join("src");
    let found: Vec<Option<Cost>> = sources
        .iter()
        .map(|s| {
            let rel = s.strip_prefix(&src).ok()?.to_string_lossy().replace('\\', "/");
            known.get(rel.as_str()).copied()
        })
        .collect();
    let median = |pick: fn(&Cost) -> u64| {
        let mut all: Vec<u64> = found.iter().flatten().map(pick).collect();
        all.sort_unstable();
        all.get(all.len() / 2).copied().unwrap_or(1)
    };
    let fallback = Cost { own: median(|c| c.own), headers: median(|c| c.headers) };
    found.into_iter().map(|c| c.unwrap_or(fallback)).collect()
}

/// Splits the sorted sources into at most `chunks` runs of neighbours whose costliest
/// run is as cheap as it can be. A run costs its sources' own code plus its heaviest
/// headers, parsed once. Neighbours share headers and the inline code those bring,
/// so a chunk of one directory compiles less than a mix.
fn partition(costs: &[Cost], chunks: usize) -> Vec<std::ops::Range<usize>> {
    let split = |bound: u64| {
        let mut runs = vec![0..0];
        let (mut own, mut headers) = (0, 0);
        for (i, c) in costs.iter().enumerate() {
            let run = runs.last_mut().expect("one run");
            if run.end > run.start && own + c.own + headers.max(c.headers) > bound {
                runs.push(i..i + 1);
                (own, headers) = (c.own, c.headers);
            } else {
                run.end = i + 1;
                own += c.own;
                headers = headers.max(c.headers);
            }
        }
        runs
    };
    let (mut lo, mut hi) = (0, costs.iter().map(|c| c.own + c.headers).sum::<u64>());
    while lo < hi {
        let mid = lo + (hi - lo) / 2;
        if split(mid).len() <= chunks {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    split(lo)
}

/// Writes the unity files of `sources` (sorted) to `out_dir`, at most `chunks` of them
/// balanced by cost; returns their paths.
fn unity_units(root: &Path, sources: &[PathBuf], chunks: usize, out_dir: &Path) -> Vec<PathBuf> {
    partition(&costs(root, sources), chunks.max(1))
        .into_iter()
        .enumerate()
        .map(|(i, run)| {
            let text: String = sources[run]
                .iter()
                .map(|f| format!("#include \"{}\"\n", f.display()))
                .collect();
            let path = out_dir.join(format!("quorbet_unity_{i}.cpp"));
            // Rewriting an unchanged file would force a recompile for nothing.
            if std::fs::read_to_string(&path).ok().as_deref() != Some(text.as_str()) {
                std::fs::write(&path, text).expect("write unity file");
            }
            path
        })
        .collect()
}

/// The compiler command cc configured (wrapper such as sccache, environment and all),
/// without the flags that put every function and datum in a section of its own: they
/// let a linker drop unused code, which the engine has little of, and they make the
/// objects larger and slower to write and to archive.
fn compile_command(compiler: &cc::Tool) -> std::process::Command {
    let configured = compiler.to_command();
    let mut cmd = std::process::Command::new(configured.get_program());
    cmd.args(
        configured
            .get_args()
            .filter(|a| *a != "-ffunction-sections" && *a != "-fdata-sections"),
    );
    for (key, value) in configured.get_envs() {
        match value {
            Some(value) => cmd.env(key, value),
            None => cmd.env_remove(key),
        };
    }
    cmd
}

/// Archives the objects in one pass of the archiver, members and symbol index
/// together, where cc runs it twice; an archiver that refuses the flags, and MSVC's,
/// go through cc.
fn archive(build: &cc::Build, compiler: &cc::Tool, objects: &[PathBuf], out_dir: &Path) {
    if !compiler.is_like_msvc() {
        let library = out_dir.join("libquorbet_engine.a");
        let _ = std::fs::remove_file(&library);
        if let Ok(mut ar) = build.try_get_archiver() {
            let done = ar.arg("crsD").arg(&library).args(objects).status();
            if done.is_ok_and(|status| status.success()) {
                cc::emit_link_directives(build, &library);
                return;
            }
        }
    }
    build.clone().objects(objects).compile("quorbet_engine");
}

fn main() {
    let root = PathBuf::from(std::env::var_os("CARGO_MANIFEST_DIR").expect("manifest dir"));
    let out_dir = PathBuf::from(std::env::var_os("OUT_DIR").expect("out dir"));
    let src = root.join("src");
    let mut sources = Vec::new();
    collect(&src, &mut sources);

    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .include(&src)
        .include(root.join("include"))
        .warnings(true)
        .extra_warnings(true)
        .pic(true);
    // The engine runs once per derive, so a debug build favours compile time: no
    // debug info, and the level that compiles fastest while a derive stays well under
    // a millisecond. That is -Og for g++ (a third less time than -O1, and -O0 is no
    // faster) and -O0 for clang (its -Og is -O1, three times slower to compile).
    // Other compilers keep -O1.
    if std::env::var("PROFILE").as_deref() == Ok("debug") {
        let probe = build.get_compiler();
        let level = if probe.is_like_clang() {
            "0"
        } else if probe.is_like_gnu() {
            "g"
        } else {
            "1"
        };
        build.opt_level_str(level).debug(false);
    }
    let compiler = build.get_compiler();

    let units = unity_units(&root, &sources, jobs(), &out_dir);
    let objects: Vec<PathBuf> = units.iter().map(|u| u.with_extension("o")).collect();
    let sources = units;
    let next = AtomicUsize::new(0);
    let failures = Mutex::new(Vec::new());
    std::thread::scope(|scope| {
        for _ in 0..jobs().min(sources.len()) {
            scope.spawn(|| loop {
                let i = next.fetch_add(1, Ordering::Relaxed);
                let Some(source) = sources.get(i) else { break };
                let mut cmd = compile_command(&compiler);
                if compiler.is_like_msvc() {
                    cmd.arg("/c").arg(source).arg(format!("/Fo{}", objects[i].display()));
                } else {
                    cmd.arg("-c").arg(source).arg("-o").arg(&objects[i]);
                }
                let output = cmd.output().unwrap_or_else(|e| panic!("cannot run {cmd:?}: {e}"));
                // Warnings and errors reach the user through cargo's build-script output.
                print!("{}", String::from_utf8_lossy(&output.stdout));
                eprint!("{}", String::from_utf8_lossy(&output.stderr));
                if !output.status.success() {
                    failures.lock().expect("lock").push(source.display().to_string());
                }
            });
        }
    });
    let failures = failures.into_inner().expect("lock");
    if !failures.is_empty() {
        panic!("the C++ compiler failed on {}", failures.join(", "));
    }

    archive(&build, &compiler, &objects, &out_dir);

    println!("cargo:rerun-if-changed=src");
    println!("cargo:rerun-if-changed=include");
    println!("cargo:rerun-if-changed=build.rs");
    println!("cargo:rerun-if-changed=unity-weights.txt");
    println!("cargo:rerun-if-env-changed=QUORBET_UNITY_CHUNKS");
}
