// Compiles the C++ engine with the `cc` crate. Users need a C++17 compiler, never CMake.
use std::path::{Path, PathBuf};

fn collect(dir: &Path, out: &mut Vec<PathBuf>) {
    let mut entries: Vec<_> = std::fs::read_dir(dir)
        .unwrap_or_else(|e| panic!("cannot read {}: {e}", dir.display()))
        .map(|e| e.expect("directory entry").path())
        .collect();
    entries.sort();
    for path in entries {
        if path.is_dir() {
            collect(&path, out);
        } else if path.extension().is_some_and(|x| x == "cpp") {
            out.push(path);
        }
    }
}

fn main() {
    let root = PathBuf::from(std::env::var_os("CARGO_MANIFEST_DIR").expect("manifest dir"));
    let src = root.join("src");
    let mut sources = Vec::new();
    collect(&src, &mut sources);

    let mut build = cc::Build::new();
    build
        .cpp(true)
        .std("c++17")
        .include(&src)
        .include(root.join("include"))
        .files(&sources)
        .warnings(true)
        .extra_warnings(true)
        .pic(true);
    // The engine is on the user's critical build path: optimize it even in debug
    // builds, since a proc macro runs once per derive in every build of every user.
    if std::env::var("PROFILE").as_deref() == Ok("debug") {
        build.opt_level(1).debug(false);
    }
    build.compile("quorbet_engine");

    println!("cargo:rerun-if-changed=src");
    println!("cargo:rerun-if-changed=include");
    println!("cargo:rerun-if-changed=build.rs");
}
